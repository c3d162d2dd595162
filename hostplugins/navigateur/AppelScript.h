#pragma once
// A call of the extension's script, {"fonction": name, "arguments": [...]},
// read as the script library reads it: an argument missing or of the wrong
// kind is 0 or an empty text, an integer is held to 32 bits (a larger one
// is the nearest 32-bit bound).

#include <cstdint>
#include <string>

#include "platform/defaults/ValeurPref.h"

namespace navigateur {

class AppelScript {
public:
    static bool EstFonction(const plat::ValeurPref& appel, const char* nom);
    static std::int32_t Entier(const plat::ValeurPref& appel, std::size_t index);
    static std::string Chaine(const plat::ValeurPref& appel, std::size_t index);
};

}  // namespace navigateur
