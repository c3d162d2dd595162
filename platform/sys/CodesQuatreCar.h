#pragma once
// Four-character codes: a 32-bit value whose four bytes, most significant
// first, are the characters of the code ('QRL1', 'psi ').

#include <cstdint>
#include <string>

namespace plat {

using OSType = uint32_t;

// The code of a four-character text; a shorter text is padded with spaces.
constexpr OSType CodeQuatreCar(const char* texte)
{
    OSType code = 0;
    int i = 0;
    for (; i < 4 && texte != nullptr && texte[i] != '\0'; ++i) {
        code = (code << 8) | static_cast<unsigned char>(texte[i]);
    }
    for (; i < 4; ++i) code = (code << 8) | ' ';
    return code;
}

// The four characters of a code.
inline std::string TexteQuatreCar(OSType code)
{
    std::string texte(4, ' ');
    for (int i = 0; i < 4; ++i) texte[i] = static_cast<char>((code >> (24 - 8 * i)) & 0xFF);
    return texte;
}

}  // namespace plat
