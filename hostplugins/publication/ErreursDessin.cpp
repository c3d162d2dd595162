#include "hostplugins/publication/ErreursDessin.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace ErreursDessin {

namespace {

bool Correspond(const std::string& code, dessin::ASErr erreur)
{
    const unsigned char premier = static_cast<unsigned char>(code[0]);
    if (code[0] == '-' || (premier >= '0' && premier <= '9')) {
        const double valeur = std::strtod(code.c_str(), nullptr);
        // A number out of every 32-bit code's reach matches none.
        if (!std::isfinite(valeur) || std::fabs(valeur) > 4294967295.0) return false;
        const std::int64_t entier = static_cast<std::int64_t>(std::trunc(valeur));
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(entier & 0xFFFF)) ==
               static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(erreur) & 0xFFFF));
    }
    std::uint32_t quatre = 0;
    for (std::size_t i = 0; i < 4; ++i)
        quatre = (quatre << 8) | (i < code.size() ? static_cast<unsigned char>(code[i]) : ' ');
    return quatre == static_cast<std::uint32_t>(erreur);
}

}  // namespace

std::string Message(const ListeChaines& liste, dessin::ASErr erreur)
{
    std::size_t i = 1;
    for (;; i += 2) {
        const std::string& code = liste.Chaine(i);
        if (code.empty() || i + 1 > liste.Compte()) break;
        if (Correspond(code, erreur)) return liste.Chaine(i + 1);
    }
    return i > 1 ? liste.Chaine(i - 1) : std::string();
}

std::string Numero(dessin::ASErr erreur)
{
    const std::uint32_t haut = static_cast<std::uint32_t>(erreur) >> 16;
    if (haut == 0 || haut == 0xFFFF) return std::to_string(erreur);
    std::string s(4, ' ');
    for (int i = 0; i < 4; ++i) {
        const unsigned char c = static_cast<unsigned char>((static_cast<std::uint32_t>(erreur) >> (24 - 8 * i)) & 0xFF);
        s[i] = c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    return s;
}

}  // namespace ErreursDessin
