#pragma once
// The result of the comparison of two versions of a text (40 bytes,
// little-endian): the share of words changed.

#include <cstddef>
#include <cstdint>

struct ComparaisonLib {
    // Always 0.
    std::int64_t nbAnalyses = 0;
    std::uint8_t reserve8[26] = {};
    // Percentage of words changed, 0 to 100.
    std::int16_t change = 0;
    std::uint8_t reserve36[4] = {};
};

static_assert(sizeof(ComparaisonLib) == 40);
static_assert(offsetof(ComparaisonLib, change) == 34);
