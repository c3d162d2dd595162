#pragma once
// JSON texts to and from the defaults' values (ValeurPref).
//
// The reader is strict: one value, with blanks (space, tab, line feed,
// carriage return) around it and nothing else; no byte-order mark, comments,
// trailing commas, single quotes, leading zeros, "+1", ".5", NaN or
// Infinity. Strings must be valid UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF), hold no raw control character, and their
// \uXXXX escapes pair their surrogates. An object's member names are unique
// (a name given twice is refused, since readers disagree on which one
// wins) and their order is kept in the value (ValeurPref::FixeOrdreCles).
// Arrays and objects nest at most kProfondeurMax deep.
//
// Kinds: null is nothing, true and false booleans, a number without a
// fraction or an exponent that fits 64 bits an integer, any other number a
// real (one past the reals' range is refused), strings strings, arrays
// arrays, objects dictionaries.
//
// The writers give back a text the reader reads to an equal value; they
// refuse (no text) what JSON cannot carry: data, a real that is NaN or
// infinite, a string or key that is not valid UTF-8, nesting past
// kProfondeurMax. Ecris writes one line with no blank, objects in their
// kept key order, '"', '\\' and control characters escaped, other
// characters as UTF-8. EcrisLisible writes for a person: keys sorted,
// two-space indentation, ": " and a line end after the last line.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/defaults/ValeurPref.h"

namespace plat {

// Why a text was not read or a value not written: the byte offset in the
// text (0 for a writer) and the reason, in English.
struct ErreurJSON {
    std::size_t position = 0;
    std::string raison;
};

class JSON {
public:
    static constexpr int kProfondeurMax = 64;

    // The value of the text; nothing (and the reason in `erreur` when given)
    // when it is not a JSON text.
    static std::optional<ValeurPref> Lis(std::string_view texte, ErreurJSON* erreur = nullptr);
    // One line, keys in their kept order.
    static std::optional<std::string> Ecris(const ValeurPref& valeur, ErreurJSON* erreur = nullptr);
    // Indented, keys sorted.
    static std::optional<std::string> EcrisLisible(const ValeurPref& valeur, ErreurJSON* erreur = nullptr);
};

}  // namespace plat
