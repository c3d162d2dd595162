#pragma once
// A noun or pronoun put beside another node to name the same person or
// thing (an apposition, a characterising noun after a proper name, the
// implied subject of an imperative) agrees with it in number and, for
// persons, in gender: the shared check, and the rules keyed by function
// that use it, declared by the generated table of those rules
// (VerifieAccordTraitCaracteristique, VerifieAccordNomEnApposition,
// VerifieAppositionIndirecte).

#include <cstdint>

#include "engine/rules/regles/ReglesDeFonctions.h"

class SArbre;
struct typCadreNoeud;

// A, which must agree, against B, the node it stands for: the open numbers
// and genders settled, the fixed cases explained (incompatible numbers 31,
// a legal person 32, persons of different sex 76 or the person noun B
// settled and 14). B may be replaced by the noun it quantifies; the flags,
// only ever set, tell the caller that A's gender or number had to change.
void VerifieAccordNomAntecedent(SArbre* a, SArbre*& b, bool& genreChange, bool& nombreChange,
                                const typCadreNoeud* lien);
// The disagreement that the shared check left to its caller, raised on D:
// with the gender flag, the gender and number one (15 for a title of trait
// 1335, else 70); with the number flag only, the number one (70).
void SignaleChangementsAccordNomAntecedent(SArbre* d, SArbre* autre, bool genreChange, bool nombreChange,
                                           int32_t categorie);
