#pragma once
// The last walk of the validation of a complete tree: on every verb the
// personal-pronoun configuration it has (first-word marks 2 and 3), a link
// of function 129 under the rule base's test, the readings of lexeme 321
// kept consistent; and, on every node, the weighting of a verb at the
// sentence's edge.

#include <cstdint>

class Mot;
class SArbre;
struct typCadreNoeud;

// The walk callback (octet 0: the weighting only); false refuses the tree.
bool VerifieVerbesFinal(SArbre* n, const typCadreNoeud* f, uint8_t octet);
// A verb of word flag C and level 1, read with code 8 or 9, at the start or
// the end of the sentence, whose word has an earlier reading passing
// MotPrecedentAdmis: the tree lowered to 60 % unless it is an impératif.
void PondereVerbeEnTete(SArbre* n, const typCadreNoeud* f);
// A demonstrative pronoun (category 122) without, and with, word flag B.
bool MotEstPronomDemonstratif122SansMarqueB(Mot* mot, void* argument);
bool MotEstPronomDemonstratif122AvecMarqueB(Mot* mot, void* argument);
