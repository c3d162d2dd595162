#pragma once
// A byte stream that can be read and repositioned.

#include "base/text/Flux.h"

namespace bdx {

class FluxEntree : public virtual Flux {
public:
    // Reads one byte and advances. At the end the value is not meaningful:
    // callers test EstALaFin() or the stream state.
    virtual unsigned char Donne() = 0;
    // Reads up to n bytes into the caller's array; returns the number read
    // (fewer at the end).
    virtual unsigned long Donne(unsigned long n, unsigned char* destination) = 0;
    // Position 0.
    virtual void PositionneAuDebut() = 0;
    // Position n, counted from the start.
    virtual void Positionne(unsigned long n) = 0;
    // Position at the end of the data.
    virtual void PositionneALaFin() = 0;

protected:
    FluxEntree() = default;
    FluxEntree(const FluxEntree&) = default;
    FluxEntree& operator=(const FluxEntree&) = default;
};

}  // namespace bdx
