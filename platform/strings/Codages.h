#pragma once
// Text encodings of the platform and the tables of its single-byte encodings,
// built from the ICU converters.

#include <cstdint>

#include "platform/strings/UniChar.h"

namespace plat {

enum class Codage : std::uint32_t {
    MacRoman,       // Mac OS Roman (ICU "macintosh")
    ISOLatin1,      // ISO 8859-1
    ISOLatin9,      // ISO 8859-15
    WindowsLatin1,  // Windows code page 1252
    DOSLatin1,      // DOS code page 850
    ASCII,          // US-ASCII
    UTF8,
    UTF16,  // host byte order, no byte-order mark
    UTF16BE,
    UTF16LE,
};

// Whether each character of the encoding is one byte.
bool EstMonoOctet(Codage codage);

// The tables of a single-byte encoding.
struct TableMonoOctet {
    // Unit given by each byte; kNonDefini for a byte the encoding leaves
    // undefined.
    static constexpr UniChar kNonDefini = 0xFFFF;
    UniChar versUnicode[256];
    // Byte giving each unit of the Basic Multilingual Plane; 0 for a unit the
    // encoding cannot hold (only U+0000 really gives the byte 0). Surrogates
    // are never held.
    std::uint8_t depuisUnicode[65536];

    bool Contient(UniChar c) const { return c == 0 || depuisUnicode[c] != 0; }
};

// The tables of a single-byte encoding, built on first use (once per
// process, safe from any thread) and read-only afterwards. Throws
// std::invalid_argument for an encoding that is not single-byte and
// std::runtime_error when ICU lacks the converter.
const TableMonoOctet& DonneTableMonoOctet(Codage codage);

}  // namespace plat
