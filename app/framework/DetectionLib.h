#pragma once
// One detection of a sentence as the framework copies it for its caller (24
// bytes, little-endian, pointers 8 bytes wide): the range of the detection,
// its correction proposals and whether it is the first one at or after a
// discontinuity mark of the sentence. Allocated singly with new; the
// proposals array (new[]) and its records belong to it and are freed by
// LibCorr::LibereDetections.

#include <cstddef>
#include <cstdint>

struct PropositionLib;

struct DetectionLib {
    // The start of the detection's first token in the sentence's copy (the
    // first field of its token entry).
    std::int16_t jeton = 0;
    // The offset in the sentence of the end of its last token.
    std::int16_t fin = 0;
    // Entries of `propositions`.
    std::int16_t nbPropositions = 0;
    PropositionLib** propositions = nullptr;
    // 1 when the detection is the first one at or after one of the
    // sentence's marks.
    std::uint8_t marqueFranchie = 0;
    // The kind of its first token: 0 to 3 as they are, every other kind 4.
    std::int32_t sorte = 0;
};

static_assert(sizeof(DetectionLib) == 24);
static_assert(offsetof(DetectionLib, fin) == 2);
static_assert(offsetof(DetectionLib, nbPropositions) == 4);
static_assert(offsetof(DetectionLib, propositions) == 8);
static_assert(offsetof(DetectionLib, marqueFranchie) == 16);
static_assert(offsetof(DetectionLib, sorte) == 20);
