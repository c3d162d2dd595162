/*
 * Finds word boundaries for double-clicks and word moves by scanning runs of word characters, then
 * letting FinApresApostrophe decide how far past an apostrophe the word goes.
 */
#include "controls/SelectionFrancaise.h"

#include <unicode/uchar.h>

#include "controls/TexoCharacterSet.h"

namespace {

bool EstBlanc(char16_t u)
{
    // No-break spaces count as blanks, being space separators; line breaks do not, so a
    // double-click takes a line break alone.
    return u == ' ' || u == '\t' || (u >= 0x80 && u_charType(u) == U_SPACE_SEPARATOR);
}

char16_t Minuscule(char16_t u)
{
    return u >= 'A' && u <= 'Z' ? static_cast<char16_t>(u + 32) : u;
}

// The end of a word whose scan stopped on the apostrophe at `a`.
size_t FinApresApostrophe(std::u16string_view s, size_t a)
{
    const size_t n = s.size();
    // The length test comes first because it guards the three reads after the apostrophe.
    if (a + 4 > n || Minuscule(s[a + 1]) != 'h' || Minuscule(s[a + 2]) != 'u' || Minuscule(s[a + 3]) != 'i')
        return a + 1;
    // "hui" must end the word: "aujourd'hui" (apostrophe at 7) ends at 11, while "d'huile" stops
    // at 2, just after its apostrophe.
    if (a + 4 == n || !TexoCharacterSet::EstCaractereMot(s, a + 4)) return a + 4;
    return a + 1;
}

}  // namespace

plat::ui::PlageMot doubleClickAtIndex(std::u16string_view s, size_t i)
{
    const size_t n = s.size();
    if (i >= n) return {n, 0};
    size_t debut = i, fin = i;
    if (TexoCharacterSet::EstCaractereMot(s, i)) {
        while (debut > 0 && TexoCharacterSet::EstCaractereMot(s, debut - 1)) --debut;
        while (fin < n && TexoCharacterSet::EstCaractereMot(s, fin)) ++fin;
    } else if (EstBlanc(s[i])) {
        while (debut > 0 && EstBlanc(s[debut - 1])) --debut;
        while (fin < n && EstBlanc(s[fin])) ++fin;
    } else {
        // Punctuation is taken alone, including an apostrophe clicked directly.
        return {i, 1};
    }
    // The scan stopped on s[fin] (at the end of the text, on a unit of the
    // class, never an apostrophe).
    if (fin < n && TexoCharacterSet::EstApostrophe(s[fin])) fin = FinApresApostrophe(s, fin);
    return {debut, fin - debut};
}

size_t nextWordFromIndex(std::u16string_view s, size_t i, bool enAvant)
{
    const size_t n = s.size();
    if (i > n) i = n;
    if (enAvant) {
        while (i < n && !TexoCharacterSet::EstCaractereMot(s, i)) ++i;
        while (i < n && TexoCharacterSet::EstCaractereMot(s, i)) ++i;
        // From 0 in "l'eau" the move reaches 2, and the next one 5.
        if (i < n && TexoCharacterSet::EstApostrophe(s[i])) return FinApresApostrophe(s, i);
        return i;
    }
    while (i > 0 && !TexoCharacterSet::EstCaractereMot(s, i - 1)) --i;
    while (i > 0 && TexoCharacterSet::EstCaractereMot(s, i - 1)) --i;
    // Backward, the apostrophe is an ordinary separator: from 5 in "l'eau" the move reaches 2,
    // then 0.
    return i;
}
