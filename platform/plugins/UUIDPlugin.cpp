/*
 * Converts plug-in identifiers between 36-character text and 16 bytes, kept in the order the text
 * shows them; equality compares the bytes, so the letter case of the text read does not matter.
 */
#include "platform/plugins/UUIDPlugin.h"

#include <cstring>

namespace plat {

namespace {

int ValeurHexa(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<UUIDPlugin> UUIDPlugin::Lis(std::string_view texte)
{
    if (texte.size() != 36) return std::nullopt;
    OctetsUUIDPlugin octets{};
    int n = 0;
    for (std::size_t i = 0; i < texte.size();) {
        // The hyphens stand at fixed places. Pairs start at 0, 2, 4 and 6, then 9 and 11, and so
        // on to 34, so the 32 digits fill exactly 16 bytes.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (texte[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        const int haut = ValeurHexa(texte[i]);
        const int bas = i + 1 < texte.size() ? ValeurHexa(texte[i + 1]) : -1;
        if (haut < 0 || bas < 0 || i + 1 == 8 || i + 1 == 13 || i + 1 == 18 || i + 1 == 23) return std::nullopt;
        // The high digit comes first: "6C" gives 6 * 16 + 12 = 108.
        octets.octets[n++] = static_cast<std::uint8_t>(haut * 16 + bas);
        i += 2;
    }
    if (n != 16) return std::nullopt;
    return UUIDPlugin(octets);
}

std::string UUIDPlugin::Texte() const
{
    static const char kHexa[] = "0123456789ABCDEF";
    std::string t;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) t.push_back('-');
        t.push_back(kHexa[mesOctets.octets[i] >> 4]);
        t.push_back(kHexa[mesOctets.octets[i] & 15]);
    }
    return t;
}

bool UUIDPlugin::operator==(const UUIDPlugin& autre) const
{
    return std::memcmp(mesOctets.octets, autre.mesOctets.octets, 16) == 0;
}

}  // namespace plat
