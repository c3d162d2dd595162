#pragma once
// A byte stream that can be written.

#include "base/text/Flux.h"

namespace bdx {

class FluxSortie : public virtual Flux {
public:
    // Writes one byte at the position and advances.
    virtual void Mets(unsigned char octet) = 0;
    // Writes n bytes; returns the number written.
    virtual unsigned long Mets(unsigned char const* octets, unsigned long n) = 0;

protected:
    FluxSortie() = default;
    FluxSortie(const FluxSortie&) = default;
    FluxSortie& operator=(const FluxSortie&) = default;
};

}  // namespace bdx
