#pragma once
// What every byte stream answers: whether it is at the end, and where it is.

namespace bdx {

class Flux {
public:
    virtual ~Flux() = default;

    // True when no byte is left to read.
    virtual bool EstALaFin() = 0;
    // The current position in bytes (negative when a file stream cannot tell).
    virtual long DonnePosition() = 0;

protected:
    Flux() = default;
    Flux(const Flux&) = default;
    Flux& operator=(const Flux&) = default;
};

}  // namespace bdx
