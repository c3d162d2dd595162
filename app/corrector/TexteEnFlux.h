#pragma once
// A text that comes in as it is read, for CtrlCorrSimple::CorrigeEnFlux: a
// window of the engine's 8-bit text that grows at its end as blocks are
// read and gives up its start once nothing needs it any more. Offsets are
// those of the whole text; the window holds [Base(), Base() + Longueur()).

#include <cstdint>

class TexteEnFlux {
public:
    virtual ~TexteEnFlux() = default;
    // Reads the next block onto the window's end; false once the whole text
    // is there (EstComplet), nothing read then.
    virtual bool LisSuite() = 0;
    // The whole text is in, or has gone through, the window.
    virtual bool EstComplet() const = 0;
    // The window's first byte, valid until the next LisSuite or Oublie.
    virtual const char* Octets() const = 0;
    // The window's first offset in the text and its number of bytes.
    virtual std::int32_t Base() const = 0;
    virtual std::int32_t Longueur() const = 0;
    // The bytes before `position` are no longer read: the window may give
    // them up (Base() then moves to `position` or short of it).
    virtual void Oublie(std::int32_t position) = 0;
};
