#pragma once
// Sixteen UTF-16 units read at once, on SSE2 builds: their bytes packed and
// which of them are ASCII. The text walks that copy the ASCII runs of a text
// a block at a time (the 8-bit forms, the UTF-8 encoders) share it.

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstddef>

namespace bloc_ascii {

struct Bloc16 {
    // The units' low bytes, saturated: an ASCII unit's byte is the unit.
    __m128i octets;
    // Two bits a unit, set for an ASCII one.
    unsigned ascii;
};

// Reads s[0, 16).
inline Bloc16 Lis(const char16_t* s)
{
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8));
    const __m128i horsAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    const auto asciiA = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(a, horsAscii), zero)));
    const auto asciiB = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(b, horsAscii), zero)));
    return {_mm_packus_epi16(a, b), asciiA | (asciiB << 16)};
}

// Whether the sixteen units are all ASCII.
inline bool ToutAscii(const Bloc16& bloc)
{
    return bloc.ascii == 0xFFFFFFFFu;
}

// The number of ASCII units before the first other one (less than 16: the
// block is not all ASCII).
inline std::size_t AsciiEnTete(const Bloc16& bloc)
{
    return static_cast<std::size_t>(__builtin_ctz(~bloc.ascii) / 2);
}

}  // namespace bloc_ascii
#endif
