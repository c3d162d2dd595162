#pragma once
// The tests that the conditions of the adverbial and comparative rules
// (functions 238, 98, 91, 143, 23, 18, 32, 27, 123, 19, 86, 169, 25, 69 and
// 97) share with other conditions. The conditions themselves are declared in
// the generated ConditionsReglesBinaires.h.

#include <cstdint>

class SArbre;

// Two adverbs follow one another as modifier and modified: neither is
// refused by its traits 991, 1344 or 1036 (both), a right child 6 or a
// fixed lexeme pair; the first of category 35 or 38 before a second of trait
// 375 or lexeme 874, else a first of category 21 before a second of trait
// 376 (or lexeme 874 after lexeme 269); then the second is unmarked
// (0x18F00000), its right children all of function 22, and the first has
// no right child but ignorable ones.
bool AdverbesSEnchainent(SArbre* premier, SArbre* second);

// A head that is not verbal, without trait 993 and without a right child
// but ignorable ones; an adverb dependant of trait 1344 or with a right
// child 6 refuses.
bool TeteSansDroitNonVerbale(SArbre* tete, SArbre* dependant);

// Whether the function is 179 (a predicate handed to a child search).
bool FonctionEst179(SArbre* noeud, uint16_t fonction);

// The weight of an adverb's complement by the construction trait the
// adverb (or its complement 25 for a head of category 287) carries for the
// kind of complement (2537, 2539, 2543, 2565 or 2567): false when the head
// does not carry the trait the complement needs. With `applique`, the
// candidate takes the head's category (282 for lexeme 727 or 801 before a
// complement 637 introduced by lexeme 284) and its weight floor(g x 100 /
// 128) percent of the trait's weight byte g (128 neutral, clamped at 100 %);
// without it nothing is written.
bool PondereSelonTraitIntroducteur(SArbre* tete, SArbre* dependant, bool applique);

// A node admitted as either side of a function-123 rule; it may lower the
// weight of the candidate (groups of class 636 or 634, nodes 390 and 405
// without their expected complements).
bool NoeudAdmisPourFonction123(SArbre* noeud);

// A head that takes no function-143 dependant.
bool NoeudExcluPourFonction143(SArbre* noeud);
