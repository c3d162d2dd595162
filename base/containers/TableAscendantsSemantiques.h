#pragma once
// The process-wide table of semantic trait ancestors: one set per semantic
// trait code from 1454 to 2008 (row = code - 1454), each set holding the
// codes that this code falls under. It is filled by the syntactic rule base
// at start-up and only read afterwards.

#include <cstdint>

inline constexpr int kPremierTraitSemantique = 1454;
inline constexpr int kDernierTraitSemantique = 2008;
inline constexpr int kNbTraitsSemantiques = kDernierTraitSemantique - kPremierTraitSemantique + 1;  // 555

// A set of semantic trait codes: code 1454 + k is bit k mod 64 of word
// 8 - k / 64.
struct EnsembleTraitsSemantiques {
    uint64_t mots[9];
};

extern EnsembleTraitsSemantiques TableAscendantsSemantiques[kNbTraitsSemantiques];
