/*
 * Classifies UTF-16 text for word selection: a unit is first resolved to its code point, then
 * tested by ASCII ranges or by Unicode category. The set objects and the direct test share EstMot,
 * so they agree.
 */
#include "controls/TexoCharacterSet.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace {

char32_t PointA(std::u16string_view s, size_t i)
{
    char16_t u = s[i];
    // Either half of a pair yields the same code point, so a word scan does not stop between them.
    // A lone surrogate is returned as it is and is no word character.
    if (U16_IS_LEAD(u) && i + 1 < s.size() && U16_IS_TRAIL(s[i + 1])) return U16_GET_SUPPLEMENTARY(u, s[i + 1]);
    if (U16_IS_TRAIL(u) && i > 0 && U16_IS_LEAD(s[i - 1])) return U16_GET_SUPPLEMENTARY(s[i - 1], u);
    return u;
}

bool EstMot(char32_t c)
{
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

class Apostrophes : public TexoCharacterSet::Ensemble {
public:
    bool Contient(char32_t c) const override { return c == U'\'' || c == U'\u2019'; }
};

class CaracteresMot : public TexoCharacterSet::Ensemble {
public:
    bool Contient(char32_t c) const override { return EstMot(c); }
};

}  // namespace

bool TexoCharacterSet::Ensemble::Contient(std::u16string_view s, size_t i) const
{
    // An index past the end answers false here.
    return i < s.size() && Contient(PointA(s, i));
}

const TexoCharacterSet::Ensemble& TexoCharacterSet::apostropheCharacterSet()
{
    static const Apostrophes ensemble;
    return ensemble;
}

const TexoCharacterSet::Ensemble& TexoCharacterSet::motCharacterSet()
{
    static const CaracteresMot ensemble;
    return ensemble;
}

bool TexoCharacterSet::EstCaractereMot(std::u16string_view s, size_t i)
{
    // The index must be below the length: unlike Ensemble::Contient, this reads without checking.
    char16_t u = s[i];
    if (u < 0x80) return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-';
    return EstMot(PointA(s, i));
}
