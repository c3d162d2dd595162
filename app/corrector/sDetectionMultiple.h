#pragma once
// The key of a group of identical detections: the grouping mode, the
// message numbers, the original and corrected texts, the lexeme number or
// pairing sign, and the action chosen for the whole group.

#include <cstdint>
#include <set>
#include <string>

struct sDetectionMultiple {
    std::uint32_t leType = 0;
    std::set<std::uint32_t> lesEnBref;
    std::string graphieOrig;
    std::string graphieCorr;
    std::int32_t noMot = 0;
    // 8 correct, 64 ignore, 0 none; not part of the order, so that the
    // group's entry of a map may record it.
    mutable std::uint32_t action = 0;

    // By mode, then by what the mode groups on.
    bool operator<(const sDetectionMultiple& autre) const
    {
        if (leType != autre.leType) return leType < autre.leType;
        if ((leType & 0x12) != 0 && noMot != autre.noMot) return noMot < autre.noMot;
        if ((leType & 0x04) != 0 && graphieOrig != autre.graphieOrig) return graphieOrig < autre.graphieOrig;
        if ((leType & 0x08) != 0 && graphieCorr != autre.graphieCorr) return graphieCorr < autre.graphieCorr;
        if ((leType & 0x01) != 0) return lesEnBref < autre.lesEnBref;
        return false;
    }
};
