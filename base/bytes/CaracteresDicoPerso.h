#pragma once
// Character tables of the personal dictionary: the case table of UTF-16
// units, beside the Mac OS Roman code points of base/bytes/UnicodeMacRoman.h
// that it reads through.

#include <cstdint>

#include "base/bytes/UnicodeMacRoman.h"

// One entry of the case table: the upper-case and the lower-case form of a
// unit, 0xFFFF standing for the unit itself.
struct EntreeCasseDicoPerso {
    std::uint16_t majuscule;
    std::uint16_t minuscule;
};

// The value of a case-table field that stands for the unit itself.
inline constexpr std::uint16_t kCasseIdentique = 0xFFFF;

// The entry of a unit in the case table (built once, on first use, from
// any thread).
const EntreeCasseDicoPerso& DonneEntreeCasse(std::uint16_t unite);

// The upper-case form of a unit: the first field of its entry, or the unit
// itself when that field stands for it.
std::uint16_t DonneMajuscule(std::uint16_t unite);
