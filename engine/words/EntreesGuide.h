#pragma once
// The language-guide entries that a word reading implies by itself: from its
// category, traits, semantic traits, known-lexeme identity and, for verb
// readings, the caller's mode, verb kind and flag (the dictionaries' query
// interface asks with mode 2).

#include <cstdint>
#include <set>

class Mot;

// Entries by the value of trait 2678 (index: value - 473; 0: no entry).
inline constexpr int kPremiereValeurVariante = 473;
inline constexpr int kNbEntreesGuideVariantes = 55;
extern const uint16_t TableEntreesGuideVariantes[kNbEntreesGuideVariantes];

// Adds the word's entries to the set.
void DonneEntreesGuideDeBase(const Mot& mot, uint8_t mode, uint8_t sorteVerbe, bool drapeau,
                             std::set<uint16_t>& entrees);
