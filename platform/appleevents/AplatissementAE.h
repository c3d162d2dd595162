#pragma once
// Descriptors flattened to bytes, for events between processes, and read
// back. Each descriptor is its type, its form, then its bytes (a 32-bit
// length and the data) or its items (a 32-bit count, then for each its key
// and the item); an event has its attributes then its parameters.
//
// Reading refuses the whole input (and leaves the descriptor as it was)
// when a length or a count goes beyond the bytes, when items nest deeper
// than kProfondeurMaxAE, when a form does not fit its type ('list' is a
// list, 'aevt' an event, 'reco', 'obj ' and 'rang' records) or when bytes
// are left over.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/appleevents/DescripteurAE.h"

namespace plat {

inline constexpr int kProfondeurMaxAE = 32;

class AplatissementAE {
public:
    static std::vector<uint8_t> Aplatis(const DescripteurAE& desc);
    static bool Deplie(const uint8_t* octets, size_t taille, DescripteurAE& desc);
    static bool Deplie(const std::vector<uint8_t>& octets, DescripteurAE& desc)
    {
        return Deplie(octets.data(), octets.size(), desc);
    }
};

}  // namespace plat
