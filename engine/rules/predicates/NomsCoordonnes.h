#pragma once
// Whether a noun may continue a coordination of nouns (the coordination on
// the left, the noun on the right), with the weighting of the new conjunct
// and the tests on the children that both conjuncts must share. A null node
// makes each test false.

#include <cstdint>

class SArbre;

// The noun may continue the coordination: the coordination is of nouns, the
// noun is a plain noun compatible with it (EstNomCompatibleAvecCoordination)
// and both have the same kinds of complements. Weighs the candidate as it
// goes; with `pondere`, a complement that only one of the two has (85, 36,
// 138, 137 or 87, unmarked on both) weighs it by 85 % too.
bool AccepteNomCoordonne(SArbre* coordination, SArbre* nom, bool pondere);

// The noun may follow the coordination at all (any category of noun-like
// conjunct). May weigh the candidate, and add mark 0x80 for a coordination
// of kind 16.
bool EstNomCompatibleAvecCoordination(SArbre* coordination, SArbre* nom);

// In a coordination of kind 4 of two nouns (45) whose noun has a single
// left child of function 21 of lexeme 874: weight x 50 % when the noun ends
// the sentence or a comma follows it, else x 85 %. Two nouns of the same
// lexeme both need a child of function 137 or 138 for it.
void PondereSelonModifieurLexie874(SArbre* coordination, SArbre* nom);

// Neither node has a child of the function.
bool AucunNAFilsDeFonction(SArbre* a, SArbre* b, uint16_t fonction);

// The two head words are of the same lexeme, the gender masks are equal,
// and `a` is determined by a plural bare determiner alone
// (EstDetermineParPlurielSeul(a, true)).
bool EstMemeNomDetermine(SArbre* a, SArbre* b);

// A common noun (45) written with a capital that might be a proper noun
// (another reading of category 68).
bool EstNomCommunMajusculeNomPropre(SArbre* noeud);

// Function 142 and a node of category class 599 (an enumeration closer);
// or that, or a head word of lexeme 446.
bool EstFonction142Classe599(SArbre* noeud, uint16_t fonction);
bool EstFonction142Classe599OuLexie446(SArbre* noeud, uint16_t fonction);

// Only determiners and the like on the left, nothing that counts on the
// right (SArbre::FilsGauchesAdmisSelonBis).
bool SansComplementsHorsDeterminants(SArbre* noeud);
