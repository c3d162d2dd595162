#pragma once
// A lexeme's reference to an example sentence ("Combi.07.psi", 32 bits).

#include <cstdint>

namespace combi2 {

struct RefExemple {
    int32_t noPhrase = 0;        // sentence number (21 bits)
    int32_t position = 0;        // the lexeme's first word in the sentence, from 0 (7 bits)
    int32_t nbMotsSuivants = 0;  // further words it covers (4 bits; 0: one word)

    friend bool operator==(const RefExemple&, const RefExemple&) = default;
};

}  // namespace combi2
