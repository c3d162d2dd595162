#pragma once
// What the conjunct conditions ask of two conjuncts that are not plain
// nouns: coordinated complements and adverbial phrases, two noun groups and
// their determiners. The coordination is on the left, the dependant is the
// new conjunct; s is the coordination's secondary category (its first
// conjunct's), c the dependant's category. A null node makes each test
// false.

#include <cstdint>

class SArbre;

// Complements of the same kind: the coordination's and the dependant's
// categories, each the secondary one with its bool. A coordination of a
// group of category 338 with a left child of function 95 and one of 437
// with an introducer: true, weighed by 85 % unless both the child's and the
// introducer's head words have trait 1363.
bool CoordonneComplements338Et437(SArbre* a, bool secondaireA, SArbre* b, bool secondaireB);

// Adverbs of semantic trait 1677 after lexeme 326 (with `inverse` b is
// the coordination, a the new adverb).
bool SontAdverbesSemantique1677(SArbre* a, SArbre* b, bool inverse);

// Quantity groups (every conjunct of a with `inverse`, a itself without)
// joined to an adverb of semantic trait 1862, or to an introduced group of
// the second kind.
bool EstQuantiteAvecAdverbe1862(SArbre* a, SArbre* b, bool inverse);

// An indefinite pronoun 134 with a left child 114 coordinated with a
// determined lexeme 447, by a conjunction of the kinds 4, 8, 64, 2, or of
// kind 256 whose coordinating word is lexeme 331.
bool EstPronomIndefiniCoordonneAvecLexie447(SArbre* coordination, SArbre* dependant);

// The determiner (left child 110) passes EstCardinalNonChiffreNonUn.
bool ADeterminantCardinalNonChiffre(SArbre* noeud);

// The function codes 295, and 3 on a head word of category 170 (for the
// searches of children by function).
bool EstFonction295(SArbre* noeud, uint16_t fonction);
bool EstFonction3Conjonction170(SArbre* fils, uint16_t fonction);

// Two noun groups (s of class 633, 109 or 112) may be coordinated. Sets
// indicator 0x200 on the dependant's head word when both head words are of
// the same lexeme, whatever the answer.
bool AccepteGroupeNominalCoordonne(SArbre* coordination, SArbre* dependant);

// The determiners of the two noun groups agree (d1, d2: their left children
// 110): weighs the candidate, false when they may not be coordinated.
bool PondereSelonDeterminantsDesConjoints(SArbre* coordination, uint16_t s, SArbre* dependant, uint16_t c);

// Weight x 85 % unless the node is a quantifiable noun (EstNomQuantifiable).
// Always true.
bool PondereSiNonQuantifiable(SArbre* noeud);

// Weight x 85 % unless the node is a noun determined enough for an
// apposition (EstNomDeterminePourApposition). Always true.
bool PondereSiNonDetermine(SArbre* noeud);

// Coordinated complements and adverbial phrases (s among the complement
// categories): on acceptance the new node takes category 384 with weight
// x 85 %.
bool AccepteCoordinationDeComplements(SArbre* coordination, SArbre* dependant);

// A new conjunct of class 585 (an adverb or an adverbial group) after the
// coordination.
bool AccepteCoordinationDAdverbes(SArbre* coordination, SArbre* dependant);

// A nominal complement of class 636 (634): PondereSiNonQuantifiable
// (PondereSiNonDetermine) on the dependant, then
// AccepteCoordinationDeComplements.
bool AccepteComplementNominal636(SArbre* dependant, SArbre* coordination);
bool AccepteComplementNominal634(SArbre* dependant, SArbre* coordination);
