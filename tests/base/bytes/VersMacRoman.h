#pragma once
// Test helper: converts readable UTF-8 literals to Mac Roman byte strings, so
// that French test texts stay legible in the tests.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/bytes/UnicodeMacRoman.h"

namespace test_mac_roman {

// The Mac Roman byte of a code point; throws when it has none.
inline char OctetMacRoman(char32_t cp)
{
    for (int octet = 0; octet < 256; ++octet)
        if (kCodesUnicodeMacRoman[octet] == cp) return static_cast<char>(octet);
    throw std::invalid_argument("character outside Mac Roman");
}

// UTF-8 text to Mac Roman bytes.
inline std::string MR(const std::string& utf8)
{
    std::string r;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t cp;
        int n;
        if (b < 0x80) {
            cp = b;
            n = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            n = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            n = 3;
        } else {
            cp = b & 0x07;
            n = 4;
        }
        if (i + n > utf8.size()) throw std::invalid_argument("truncated UTF-8");
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        r += OctetMacRoman(cp);
        i += n;
    }
    return r;
}

// The single Mac Roman byte of a one-character UTF-8 literal.
inline char C(const std::string& utf8)
{
    const std::string s = MR(utf8);
    if (s.size() != 1) throw std::invalid_argument("not one character");
    return s[0];
}

}  // namespace test_mac_roman
