#pragma once
// The search of one folded letter among a decoded trie node's folded
// letters, made in place by the guided walk at nearly every node it enters.

#include <cstddef>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The first of the n bytes at p that is v, or null. The bytes are compared
// 16 at a time: up to 15 bytes past the n are read (and their answer
// dropped), so the caller keeps that much readable, initialised room after
// them (the blocks of decoded nodes do).
[[gnu::always_inline]] inline const unsigned char* CherchePlie(const unsigned char* p, unsigned char v, std::size_t n)
{
#if defined(__SSE2__)
    const __m128i cle = _mm_set1_epi8(static_cast<char>(v));
    for (std::size_t i = 0; i < n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const auto egaux = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, cle)));
        if (egaux != 0) {
            const std::size_t j = i + static_cast<std::size_t>(__builtin_ctz(egaux));
            return j < n ? p + j : nullptr;
        }
    }
    return nullptr;
#else
    return static_cast<const unsigned char*>(std::memchr(p, v, n));
#endif
}
