#pragma once
// The weighting record that every condition evaluation carries: a value set
// by condition 439, two weights out of 128 and a stop flag.

#include <algorithm>
#include <cstdint>

struct PoidsCond {
    uint32_t maValeur = 0;
    uint8_t monPoidsA = 128;
    uint8_t monPoidsB = 128;
    uint8_t monArret = 0;
};

// Merges b into a after a list was evaluated on two conjuncts: no value,
// each weight the smaller of the two records', stopped when either was.
inline void CombinePoids(PoidsCond& a, const PoidsCond& b)
{
    a.maValeur = 0;
    a.monPoidsA = std::min(a.monPoidsA, b.monPoidsA);
    a.monPoidsB = std::min(a.monPoidsB, b.monPoidsB);
    a.monArret = static_cast<uint8_t>(a.monArret || b.monArret);
}
