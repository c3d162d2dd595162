#pragma once
// Pieces of the definitions' marked text for the tests: a mark ("\v" and a
// code), a number mark ("\vN" and 4 big-endian bytes), the end of a block,
// and a check that no mark of a text was cut.

#include <cstdint>
#include <string>

namespace essai_definitions {

inline std::string M(char code)
{
    return std::string{'\v', code};
}

inline std::string N(uint32_t n)
{
    return std::string{'\v',
                       'N',
                       static_cast<char>(n >> 24),
                       static_cast<char>(n >> 16),
                       static_cast<char>(n >> 8),
                       static_cast<char>(n)};
}

inline const std::string F = M('F');

// Every mark of the text is whole: 0x0B and its code, "\vN" and 4 bytes.
inline bool MarquesEntieres(const std::string& texte)
{
    size_t i = 0;
    while (i < texte.size()) i += texte[i] != '\v' ? 1 : i + 1 < texte.size() && texte[i + 1] == 'N' ? 6 : 2;
    return i == texte.size();
}

}  // namespace essai_definitions
