#pragma once
// The complements of nouns, identifiers and proper nouns (function 85) and
// of interrogative and indefinite pronouns (function 91).

class SArbre;

// One sense of the word of `noeud` carries semantic trait 1457 or 1507 and
// none carries 1738, and `autre` is its noun complement
// (ConditionComplementDuNom): the node test that the introduced complement
// of function 57 hands to the walk of its head's right border.
bool AccepteComplement85Semantique(SArbre* noeud, SArbre* autre);
