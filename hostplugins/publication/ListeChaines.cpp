#include "hostplugins/publication/ListeChaines.h"

ListeChaines::ListeChaines(const std::uint8_t* octets, std::size_t taille)
{
    if (octets == nullptr || taille < 2) return;
    const std::size_t compte = (std::size_t{octets[0]} << 8) | octets[1];
    std::size_t i = 2;
    while (mesChaines.size() < compte && i < taille) {
        const std::size_t longueur = octets[i];
        if (longueur > taille - i - 1) break;
        mesChaines.emplace_back(reinterpret_cast<const char*>(octets + i + 1), longueur);
        i += 1 + longueur;
    }
}

ListeChaines::ListeChaines(const std::vector<std::uint8_t>& octets) : ListeChaines(octets.data(), octets.size()) {}

const std::string& ListeChaines::Chaine(std::size_t index) const
{
    static const std::string vide;
    return index >= 1 && index <= mesChaines.size() ? mesChaines[index - 1] : vide;
}

std::vector<std::uint8_t> ListeChaines::Encode(const std::vector<std::string>& chaines)
{
    const std::size_t compte = chaines.size() > 0xFFFF ? 0xFFFF : chaines.size();
    std::vector<std::uint8_t> o{static_cast<std::uint8_t>(compte >> 8), static_cast<std::uint8_t>(compte & 0xFF)};
    for (std::size_t k = 0; k < compte; ++k) {
        const std::size_t n = chaines[k].size() > 255 ? 255 : chaines[k].size();
        o.push_back(static_cast<std::uint8_t>(n));
        o.insert(o.end(), chaines[k].begin(), chaines[k].begin() + static_cast<std::ptrdiff_t>(n));
    }
    return o;
}
