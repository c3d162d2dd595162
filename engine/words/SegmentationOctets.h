#pragma once
// Byte tests and short scans shared by the sentence-end test and the
// segmentation (internal to them). Every scan stops at the end it is given.

#include <array>
#include <cstdint>

#include "base/bytes/TableCarsMacRoman.h"
#include "engine/words/Segmentation.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace segmentation {

using U = unsigned char;

inline U Classe(char c)
{
    return ClasseCar(c);
}
inline bool EstLettre(char c)
{
    return Classe(c) <= 4;
}
inline bool EstMinuscule(char c)
{
    return Classe(c) <= 1;
}
inline bool EstMajuscule(char c)
{
    const U k = Classe(c);
    return k == 3 || k == 4;
}
inline bool EstChiffre(char c)
{
    return Classe(c) == 6;
}
inline bool EstAlphanum(char c)
{
    return Classe(c) <= 6;
}
inline bool EstClasseBlanche(char c)
{
    return Classe(c) >= 14;
}
inline bool EstGuillemetDroit(char c)
{
    return c == '"' || c == '\'';
}

// Past the blanks from p (not past fin).
inline const char* SauteBlancs(const char* p, const char* fin)
{
    while (p < fin && EstBlancSaut(*p)) ++p;
    return p;
}

// The byte before p passing over class-15 bytes, or null before debut.
inline const char* AvantControles(const char* p, const char* debut)
{
    const char* q = p - 1;
    while (q >= debut && Classe(*q) == 15) --q;
    return q >= debut ? q : nullptr;
}

// A straight quote that follows a blank (an opening quote).
inline bool EstGuillemetOuvrant(const char* p, const char* debutTexte)
{
    if (!EstGuillemetDroit(*p)) return false;
    const char* q = AvantControles(p, debutTexte);
    return q != nullptr && Classe(*q) == 14;
}

// A lower-case byte not followed by a capital (the start of a lower-case
// word).
inline bool CommenceMotMinuscule(const char* p, const char* fin)
{
    return p < fin && EstMinuscule(*p) && !(p + 1 < fin && EstMajuscule(p[1]));
}

// The word from p up to the first class-14 byte (or fin).
inline std::int32_t LongueurJusquABlanc(const char* p, const char* fin)
{
    const char* q = p;
    while (q < fin && Classe(*q) != 14) ++q;
    return static_cast<std::int32_t>(q - p);
}

// Past a line control at p (CR LF as one).
inline const char* ApresControle(const char* p, const char* fin)
{
    if (*p == '\r' && p + 1 < fin && p[1] == '\n') return p + 2;
    return p + 1;
}

// What a byte can do at a sentence end: 0 nothing (the test answers false),
// 1 a candidate, 2 a space-like byte, a candidate only when it opens a run of
// four, 3 a dash or slash, a candidate only before a blank or the end.
inline constexpr auto kPeutFinir = [] {
    std::array<std::uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) {
        const char c = static_cast<char>(i);
        if (ClasseCar(c) == kClasseFinPhrase || c == '\t' || c == '|' || EstControleLigne(c) || c == 6 || c == ')' ||
            c == ']' || c == '}' || c == '"' || c == '\'' || i == 0xC8 || i == 0xD3)
            t[static_cast<std::size_t>(i)] = 1;
        else if (EstEspaceSimple(c))
            t[static_cast<std::size_t>(i)] = 2;
        else if (EstTiret(c) || c == '/')
            t[static_cast<std::size_t>(i)] = 3;
    }
    return t;
}();

// Space-like bytes as 0 or 1.
inline constexpr auto kEspaceSimple = [] {
    std::array<std::uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = EstEspaceSimple(static_cast<char>(i)) ? 1 : 0;
    return t;
}();

// Whether the sentence-end test can answer true at p (p < fin).
inline bool PeutFinirA(const char* p, const char* fin)
{
    switch (kPeutFinir[static_cast<U>(*p)]) {
        case 0: return false;
        case 2: return p + 3 < fin && EstEspaceSimple(p[1]) && EstEspaceSimple(p[2]) && EstEspaceSimple(p[3]);
        case 3: return p + 1 >= fin || ClasseCar(p[1]) == kClasseBlanc;
        default: return true;
    }
}

#if defined(__SSE2__)
// The line controls (10 to 14, 17) of 16 bytes, as a bit mask.
inline unsigned MasqueControles(__m128i v)
{
    const __m128i decale = _mm_sub_epi8(v, _mm_set1_epi8(10));
    const __m128i dansPlage = _mm_cmpeq_epi8(_mm_min_epu8(decale, _mm_set1_epi8(4)), decale);
    const __m128i m = _mm_or_si128(dansPlage, _mm_cmpeq_epi8(v, _mm_set1_epi8(17)));
    return static_cast<unsigned>(_mm_movemask_epi8(m));
}
// The space-like bytes of 16 bytes, as a bit mask.
inline unsigned MasqueEspaces(__m128i v)
{
    const __m128i e =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8(0x05))),
                     _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0xCA))));
    return static_cast<unsigned>(_mm_movemask_epi8(e));
}
#endif

// The positions where the sentence-end test can answer true, in order.
// Sixteen bytes are looked at together where the processor allows: a mask of
// the bytes that may be candidates (a few controls too many, checked one by
// one), of the dashes and slashes before a blank, and of the runs of four
// space-like bytes; the mask is kept while the walk goes through it.
class CurseurCandidats {
public:
    explicit CurseurCandidats(const char* fin) : maFin(fin) {}

    // The first candidate at p or after it, or fin.
    const char* Suivant(const char* p)
    {
#if defined(__SSE2__)
        // What remains of the current block after p.
        if (monBloc != nullptr && p >= monBloc && p < monBloc + 13) {
            unsigned bits = mesBits & (~0u << static_cast<unsigned>(p - monBloc));
            while (bits != 0) {
                const char* q = monBloc + __builtin_ctz(bits);
                if (PeutFinirA(q, maFin)) {
                    mesBits = bits;
                    return q;
                }
                bits &= bits - 1;
            }
            p = monBloc + 13;
        }
        monBloc = nullptr;
        while (maFin - p >= 16) {
            unsigned bits = Masque(p);
            while (bits != 0) {
                const char* q = p + __builtin_ctz(bits);
                if (PeutFinirA(q, maFin)) {
                    monBloc = p;
                    mesBits = bits;
                    return q;
                }
                bits &= bits - 1;
            }
            p += 13;
        }
#endif
        while (p < maFin && !PeutFinirA(p, maFin)) ++p;
        return p;
    }

private:
#if defined(__SSE2__)
    static unsigned Masque(const char* p)
    {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        auto egal = [&v](int octet) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(octet))); };
        // Bytes 0 to 17 (the controls), then the punctuation and marks.
        __m128i m = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(17)), v);
        m = _mm_or_si128(m, _mm_or_si128(egal('!'), egal('"')));
        m = _mm_or_si128(m, _mm_or_si128(egal('\''), egal(')')));
        m = _mm_or_si128(m, _mm_or_si128(egal('.'), egal(';')));
        m = _mm_or_si128(m, _mm_or_si128(egal('?'), egal(']')));
        m = _mm_or_si128(m, _mm_or_si128(egal('|'), egal('}')));
        m = _mm_or_si128(m, _mm_or_si128(egal(0xC8), egal(0xC9)));
        m = _mm_or_si128(m, egal(0xD3));
        const __m128i t = _mm_or_si128(_mm_or_si128(egal('-'), egal('/')), _mm_or_si128(egal(0xD0), egal(0xD1)));
        const unsigned espaces = MasqueEspaces(v);
        const unsigned blancs = espaces | MasqueControles(v) | static_cast<unsigned>(_mm_movemask_epi8(egal('\t')));
        const unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(m)) |
                              (static_cast<unsigned>(_mm_movemask_epi8(t)) & (blancs >> 1)) |
                              (espaces & (espaces >> 1) & (espaces >> 2) & (espaces >> 3));
        return bits & 0x1FFFu;  // the starts whose following bytes are all loaded
    }
    const char* monBloc = nullptr;
    unsigned mesBits = 0;
#endif
    const char* maFin;
};

// The first line control from p, or fin.
inline const char* ProchainControleLigne(const char* p, const char* fin)
{
#if defined(__SSE2__)
    while (fin - p >= 16) {
        const unsigned m = MasqueControles(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
        if (m != 0) return p + __builtin_ctz(m);
        p += 16;
    }
#endif
    while (p < fin && !EstControleLigne(*p)) ++p;
    return p;
}

// The last line control at or before p and not before debut, or debut - 1
// (as an address never read) when there is none.
inline const char* ControleLignePrecedent(const char* p, const char* debut)
{
#if defined(__SSE2__)
    while (p - debut >= 15) {
        const unsigned m = MasqueControles(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 15)));
        if (m != 0) return p - 15 + (31 - __builtin_clz(m));
        p -= 16;
    }
#endif
    while (p >= debut && !EstControleLigne(*p)) --p;
    return p;
}

// The first tab, line control or start of a run of four space-like bytes
// from p, or fin.
inline const char* ProchainTabOuColonne(const char* p, const char* fin)
{
#if defined(__SSE2__)
    while (fin - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned e = MasqueEspaces(v);
        unsigned m =
            MasqueControles(v) | static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t'))));
        m |= e & (e >> 1) & (e >> 2) & (e >> 3);
        m &= 0x1FFFu;
        if (m != 0) return p + __builtin_ctz(m);
        p += 13;
    }
#endif
    for (; p < fin; ++p) {
        if (*p == '\t' || EstControleLigne(*p)) return p;
        if (p + 3 < fin && EstEspaceSimple(p[0]) && EstEspaceSimple(p[1]) && EstEspaceSimple(p[2]) &&
            EstEspaceSimple(p[3]))
            return p;
    }
    return fin;
}

}  // namespace segmentation
