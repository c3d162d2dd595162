#pragma once
// The host-text support of the tools: the word around a caret and a
// selection trimmed to its words, over UTF-16 text. A word is a run of
// letters and digits, with the hyphens and apostrophes that stand between
// two of them ("arc-en-ciel", "aujourd'hui"); trimming drops blanks and
// punctuation at both ends of a range.

#include <cstdint>
#include <string_view>

class TexteOutils {
public:
    // A letter or a digit of a word (Latin, Greek, Cyrillic letters and the
    // ligatures; not the signs of the Latin-1 block).
    static bool EstLettreOuChiffre(char16_t c);
    // A hyphen or an apostrophe, which join two parts of a word.
    static bool EstJointure(char16_t c);
    // The word that holds the caret at `position` (or ends right before
    // it) in [debut, fin): false, both the position, when there is none.
    static bool TrouveMotAutour(std::u16string_view texte, std::int32_t position, std::int32_t& debut,
                                std::int32_t& fin);
    // [debut, fin) without the blanks and punctuation at its ends: false,
    // an empty range at the first bound, when nothing is left.
    static bool RogneSelection(std::u16string_view texte, std::int32_t& debut, std::int32_t& fin);
};
