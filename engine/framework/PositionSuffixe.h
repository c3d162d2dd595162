#pragma once
// One position of the corpus index: a suffix of one corpus file in the
// suffix array, or an occurrence found by a search.

#include <cstdint>

namespace bdx {

struct PositionSuffixe {
    uint32_t monDecalage = 0;   // offset of the first byte in its file's text
    uint16_t maLongueur = 0;    // length in bytes of a match (0 in the suffix array)
    uint16_t monNoFichier = 0;  // rank of the file in the corpus list, from 0

    bool operator==(const PositionSuffixe&) const = default;
};

static_assert(sizeof(PositionSuffixe) == 8, "a position takes 8 bytes in memory");

}  // namespace bdx
