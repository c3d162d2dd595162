#pragma once
// The word tests of the combination analysis of word pairs: which words a
// pair analysis leaves out, and which words are too generic for a
// combination to decide anything.

#include <cstdint>

class Mot;

// The word keeps its pair out of the combination analysis (`drapeau`: the
// first word of a pair asked with the pair's flag).
bool ExclutDeCombinaison(const Mot* mot, bool drapeau, uint16_t fonction);
// The word is generic for a combination: its category (`categorie`),
// whether it is the first word, the other word of the pair and the relation.
bool EstMotGeneriquePourCombinaison(const Mot* mot, uint16_t categorie, bool premier, const Mot* autre,
                                    uint16_t relation);
