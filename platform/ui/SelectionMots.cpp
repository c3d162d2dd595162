/*
 * Finds word boundaries in UTF-16 text, either with a function installed for the process or with
 * the platform's own rules. The Utf8 forms convert the text and keep a table from units to bytes,
 * run the same UTF-16 search, then turn its result back into byte indexes through that table. The
 * two installed functions are the only shared state; each is an atomic pointer read once per call.
 */
#include "platform/ui/SelectionMots.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace plat::ui {

namespace {

std::atomic<SelectionMots::FonctionDoubleClic> gDoubleClic{nullptr};
std::atomic<SelectionMots::FonctionMotSuivant> gMotSuivant{nullptr};

// The code point of the unit at i (a surrogate pair's whole code point).
UChar32 PointA(std::u16string_view s, size_t i)
{
    // Either half of a pair gives the same code point, so both halves fall in the same class. A
    // lone surrogate is answered as it is.
    char16_t u = s[i];
    if (U16_IS_LEAD(u) && i + 1 < s.size() && U16_IS_TRAIL(s[i + 1])) return U16_GET_SUPPLEMENTARY(u, s[i + 1]);
    if (U16_IS_TRAIL(u) && i > 0 && U16_IS_LEAD(s[i - 1])) return U16_GET_SUPPLEMENTARY(s[i - 1], u);
    return u;
}

bool EstAlphanumerique(std::u16string_view s, size_t i)
{
    char16_t u = s[i];
    if (u < 0x80) return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
    // Marks count too, so a letter followed by a combining accent stays in one word.
    return (U_GET_GC_MASK(PointA(s, i)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

bool EstBlanc(std::u16string_view s, size_t i)
{
    char16_t u = s[i];
    // Testing the unit alone is enough, as no space separator lies beyond U+FFFF. A line break is
    // not one, so a double-click selects it alone.
    return u == ' ' || u == '\t' || (u >= 0x80 && u_charType(u) == U_SPACE_SEPARATOR);
}

// The UTF-16 form of a UTF-8 text and, for each unit, the byte it starts at
// (one more entry: the text's length).
std::u16string VersUtf16(const std::string& texte, std::vector<size_t>& octets)
{
    std::u16string s;
    s.reserve(texte.size());
    octets.clear();
    int32_t i = 0, n = static_cast<int32_t>(texte.size());
    while (i < n) {
        int32_t debut = i;
        UChar32 c;
        U8_NEXT(texte.data(), i, n, c);
        // U8_NEXT has already moved i past the ill-formed bytes, so they become one replacement
        // character and the loop goes on.
        if (c < 0) c = 0xFFFD;
        if (c > 0xFFFF) {
            s.push_back(U16_LEAD(c));
            s.push_back(U16_TRAIL(c));
            // Both halves map to the character's first byte: a 1-byte, a 2-byte and a 4-byte
            // character give the table 0, 1, 3, 3, 7.
            octets.push_back(static_cast<size_t>(debut));
            octets.push_back(static_cast<size_t>(debut));
        } else {
            s.push_back(static_cast<char16_t>(c));
            octets.push_back(static_cast<size_t>(debut));
        }
    }
    octets.push_back(texte.size());
    return s;
}

// The unit of a byte index (the unit of the character holding it).
size_t UniteDeOctet(const std::vector<size_t>& octets, size_t octet)
{
    // With the table 0, 1, 3, 3, 7, byte 4 gives unit 3, the second half of the pair. That matters
    // to DoubleClicUtf8: a one-unit range there runs from byte 3 to byte 7, the whole character,
    // where the first half would give an empty range.
    size_t u = 0;
    while (u + 1 < octets.size() && octets[u + 1] <= octet) ++u;
    return octet >= octets.back() ? octets.size() - 1 : u;
}

}  // namespace

PlageMot SelectionMots::DoubleClicPlateforme(std::u16string_view s, size_t i)
{
    const size_t n = s.size();
    if (i >= n) return {n, 0};
    bool (*classe)(std::u16string_view, size_t);
    if (EstAlphanumerique(s, i))
        classe = &EstAlphanumerique;
    else if (EstBlanc(s, i))
        classe = &EstBlanc;
    else
        return {i, 1};
    size_t debut = i, fin = i;
    while (debut > 0 && classe(s, debut - 1)) --debut;
    while (fin < n && classe(s, fin)) ++fin;
    return {debut, fin - debut};
}

size_t SelectionMots::MotSuivantPlateforme(std::u16string_view s, size_t i, bool enAvant)
{
    const size_t n = s.size();
    if (i > n) i = n;
    if (enAvant) {
        while (i < n && !EstAlphanumerique(s, i)) ++i;
        while (i < n && EstAlphanumerique(s, i)) ++i;
        // In "ab, cd", going forward from 2 skips the comma and the space and stops at 6; going
        // back from 4 stops at 0.
        return i;
    }
    while (i > 0 && !EstAlphanumerique(s, i - 1)) --i;
    while (i > 0 && EstAlphanumerique(s, i - 1)) --i;
    return i;
}

PlageMot SelectionMots::DoubleClic(std::u16string_view texte, size_t index)
{
    if (FonctionDoubleClic f = gDoubleClic.load(std::memory_order_acquire)) return f(texte, index);
    return DoubleClicPlateforme(texte, index);
}

size_t SelectionMots::MotSuivant(std::u16string_view texte, size_t index, bool enAvant)
{
    if (FonctionMotSuivant f = gMotSuivant.load(std::memory_order_acquire)) return f(texte, index, enAvant);
    return MotSuivantPlateforme(texte, index, enAvant);
}

PlageMot SelectionMots::DoubleClicUtf8(const std::string& texte, size_t index)
{
    std::vector<size_t> octets;
    const std::u16string s = VersUtf16(texte, octets);
    PlageMot p = DoubleClic(s, UniteDeOctet(octets, index));
    // An installed function may answer beyond the text; the clamp keeps the lookup inside the
    // table, whose last entry is at s.size().
    const size_t debut = octets[std::min(p.debut, s.size())], fin = octets[std::min(p.debut + p.longueur, s.size())];
    return {debut, fin - debut};
}

size_t SelectionMots::MotSuivantUtf8(const std::string& texte, size_t index, bool enAvant)
{
    std::vector<size_t> octets;
    const std::u16string s = VersUtf16(texte, octets);
    return octets[std::min(MotSuivant(s, UniteDeOctet(octets, index), enAvant), s.size())];
}

SelectionMots::FonctionDoubleClic SelectionMots::InstalleDoubleClic(FonctionDoubleClic f)
{
    return gDoubleClic.exchange(f, std::memory_order_acq_rel);
}

SelectionMots::FonctionMotSuivant SelectionMots::InstalleMotSuivant(FonctionMotSuivant f)
{
    return gMotSuivant.exchange(f, std::memory_order_acq_rel);
}

}  // namespace plat::ui
