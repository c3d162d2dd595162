#pragma once
// The anagram key of a text, the word of the anagram list that stands for
// every word written with the same letters: the text's letters lowered
// (accents kept, every other character left out), sorted by their
// unaccented form, then by UTF-16 code. The list's writer and its search
// build their keys with these two functions.

#include <algorithm>
#include <string>
#include <string_view>

#include "base/text/UniCaractere.h"

namespace bdx {

// Sorts units in key order.
inline void TrieLettres(std::u16string& lettres)
{
    std::sort(lettres.begin(), lettres.end(), [](char16_t a, char16_t b) {
        const char16_t sa = UniCaractere::SansAccent(a), sb = UniCaractere::SansAccent(b);
        return sa != sb ? sa < sb : a < b;
    });
}

// The key; empty when the text has no letter.
inline std::u16string CleAnagramme(std::u16string_view texte)
{
    std::u16string cle;
    for (char16_t c : texte)
        if (UniCaractere::EstAlpha(c)) {
            const char16_t m = UniCaractere::Minuscule(c);
            cle.push_back(m != 0 ? m : c);
        }
    TrieLettres(cle);
    return cle;
}

}  // namespace bdx
