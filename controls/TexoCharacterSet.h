#pragma once
// The characters of a French word: the apostrophes (U+0027 and U+2019) and
// the word characters (letters, marks and digits of every script, and "-").
// Both sets are built once, on first use.

#include <cstddef>
#include <string_view>

class TexoCharacterSet {
public:
    // A set of characters; a UTF-16 unit is tested with its code point (a
    // surrogate with its pair's).
    class Ensemble {
    public:
        virtual ~Ensemble() = default;
        virtual bool Contient(char32_t c) const = 0;
        bool Contient(std::u16string_view s, size_t i) const;
    };

    static const Ensemble& apostropheCharacterSet();
    static const Ensemble& motCharacterSet();

    // The same tests without a virtual call (the word selection's loops).
    static bool EstApostrophe(char16_t u) { return u == u'\'' || u == u'\u2019'; }
    static bool EstCaractereMot(std::u16string_view s, size_t i);
};
