#pragma once
// Node tests of the rule base that the attachment predicates call and that
// no earlier condition needed. Where a test is given only in part, the
// stated part is built in its order: an unstated test answers false, an
// unstated alternative adds nothing; each says so ("not specified").

#include <cstdint>

#include "engine/parse/SArbre.h"

// (node, dependant as the value): false unless the node's word is a noun
// (45) ending at its head word or whose right children are all of
// functions 137, 85, 43 and 36; then true for a dependant of category 455
// or 456, else whether the gender masks and the number masks of the two
// intersect. A word of semantic trait 1862 goes through its own test (not
// specified: false). False for a missing node. In the shape of the edge
// walks (SArbre::BordDroitSatisfaitAvec).
bool NomCompatibleAvecDependant(SArbre* noeud, ValeurArbre dependant);
// The node's determiner (function 110) carries trait 1066, 1068 or 1072
// while the node's word has trait 192, 243, 242 or 234; or the node has a
// right child of function 92. The other cases of this noun-group test are
// not specified (they add nothing); the flag is not read.
bool NoyauDetermineParTraits1066_1068_1072(SArbre* noeud, uint8_t drapeau);
