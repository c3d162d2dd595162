#pragma once
// The rules' names of the quantity tests: the noun that a fraction or a word
// of quantity quantifies is the complement that carries its number
// (EstQuantiteAvecComplement, AccordNoeuds.h).

#include "engine/predicates/accord/AccordNoeuds.h"

class SArbre;

// (node, out noun, out flag, apply, check): EstQuantiteAvecComplement.
inline constexpr auto& DonneNomQuantifie = EstQuantiteAvecComplement;
// The quantified noun is found (checked, nothing applied):
// EstQuantiteAvecComplementVerifiee.
inline constexpr auto& EstQuantiteAvecNomQuantifie = EstQuantiteAvecComplementVerifiee;

// A noun (category 45) with trait 1421 whose quantified noun is found.
bool EstNomTrait1421AvecNomQuantifie(SArbre* noeud);
