#pragma once
// A noun set in apposition to another noun (function 36: «une femme
// médecin», «des décisions clés»): its number and gender, which agree with
// the noun, stay singular, stay invariable or are always plural by the
// apposed noun's traits, and the usage notes of the apposition («assistant»
// before a social function, «à venir», «code Morse», the commas of an
// apposed number). The rule itself, VerifieApposition, is declared by the
// generated table of the rules keyed by function.

#include "engine/rules/regles/ReglesDeFonctions.h"

class SArbre;

// The number and gender of the apposed node D against its noun G.
void VerifieAccordApposition(SArbre* g, SArbre* d);
