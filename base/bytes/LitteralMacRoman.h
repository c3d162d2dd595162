#pragma once
// Mac OS Roman byte strings written as readable UTF-8 literals and converted
// while compiling:
//
//     const char* titre = "Définitions"_mr;   // bytes 'D' 0x8E 'f' ...
//
// A character that Mac OS Roman cannot hold, or UTF-8 that is not well
// formed, stops the compilation.

#include <cstddef>
#include <cstdint>

#include "base/bytes/UnicodeMacRoman.h"

namespace detail_litteral_mac_roman {

// The helpers are constexpr rather than consteval: they only run inside the
// consteval constructor below, where a throw still stops the compilation, and
// clang 14 refuses a consteval call whose arguments are the constructor's own
// parameters.

// Reads one UTF-8 character at i and advances i.
constexpr char32_t LisUTF8(const char* s, std::size_t n, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    int suite = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        c = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        c = b0 & 0x1F;
        suite = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
        c = b0 & 0x0F;
        suite = 2;
    } else if ((b0 & 0xF8) == 0xF0) {
        c = b0 & 0x07;
        suite = 3;
    } else {
        throw "UTF-8 mal forme";
    }
    ++i;
    for (int k = 0; k < suite; ++k, ++i) {
        if (i >= n) throw "UTF-8 tronque";
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) throw "UTF-8 mal forme";
        c = (c << 6) | (b & 0x3F);
    }
    return c;
}

// The Mac OS Roman byte of a character.
constexpr unsigned char OctetMacRoman(char32_t c)
{
    for (int b = 0; b < 256; ++b)
        if (kCodesUnicodeMacRoman[b] == c) return static_cast<unsigned char>(b);
    throw "caractere absent de Mac OS Roman";
}

}  // namespace detail_litteral_mac_roman

// A literal converted to Mac OS Roman, NUL-terminated; it never has more
// bytes than its UTF-8 source.
template <std::size_t N>
struct TexteMacRoman {
    char octets[N]{};
    std::size_t longueur = 0;

    consteval TexteMacRoman(const char (&utf8)[N])
    {
        std::size_t i = 0;
        const std::size_t n = N - 1;  // without the terminating NUL
        while (i < n) {
            const char32_t c = detail_litteral_mac_roman::LisUTF8(utf8, n, i);
            octets[longueur++] = static_cast<char>(detail_litteral_mac_roman::OctetMacRoman(c));
        }
        octets[longueur] = '\0';
    }
};

template <TexteMacRoman T>
inline constexpr auto kTexteMacRoman = T;

// "..."_mr: a pointer to the Mac OS Roman bytes of the literal (static storage).
template <TexteMacRoman T>
constexpr const char* operator""_mr()
{
    return kTexteMacRoman<T>.octets;
}
