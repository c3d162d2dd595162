#pragma once
// Byte tests and short scans shared by the sentence-end test and the
// segmentation (internal to them). Every scan stops at the end it is given.

#include <cstdint>

#include "base/bytes/TableCarsMacRoman.h"
#include "engine/words/Segmentation.h"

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

}  // namespace segmentation
