/*
 * Converts between Unicode and Mac Roman with one 256-entry table, read directly by byte one way
 * and searched by code point the other way.
 */
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"

#include <algorithm>

#include "base/bytes/ApostropheLexique.h"
#include "base/bytes/ComparaisonsPliees.h"
#include "base/bytes/UnicodeMacRoman.h"

// The table is indexed by byte, so it is turned round here and sorted by code point, the order
// that the binary search in Convertis requires.
ConvertisseurMacRoman::ConvertisseurMacRoman()
{
    for (int i = 0; i < 256; ++i)
        mesPaires[static_cast<std::size_t>(i)] = {static_cast<char16_t>(kCodesUnicodeMacRoman[i]),
                                                  static_cast<uint8_t>(i)};
    std::sort(mesPaires.begin(), mesPaires.end(), [](const Paire& a, const Paire& b) { return a.code < b.code; });
}

RefusMacRoman ConvertisseurMacRoman::Convertis(const std::u32string& texte, std::string& sortie, char32_t* fautif) const
{
    sortie.clear();
    sortie.reserve(texte.size());
    for (char32_t c : texte) {
        auto it = std::lower_bound(mesPaires.begin(), mesPaires.end(), c,
                                   [](const Paire& p, char32_t v) { return static_cast<char32_t>(p.code) < v; });
        // The search gives the first code not below c, which may be a larger one, so equality must
        // still be checked.
        if (c > 0xFFFF || it == mesPaires.end() || static_cast<char32_t>(it->code) != c) {
            if (fautif) *fautif = c;
            sortie.clear();
            return RefusMacRoman::caractereAbsent;
        }
        // Such a character has a Mac Roman byte, hence a separate reason for the refusal.
        if (it->octet == 0 || it->octet == 0xFF) {
            if (fautif) *fautif = c;
            sortie.clear();
            return RefusMacRoman::octetReserve;
        }
        sortie.push_back(static_cast<char>(it->octet));
    }
    // The lexicon holds every apostrophe of a word as the one its lookups
    // read ("aujourd’hui" is stored "aujourd'hui").
    NormaliseApostrophes(sortie.data(), static_cast<int32_t>(sortie.size()), nullptr, kApostropheLexique);
    return RefusMacRoman::aucun;
}

// Does not restore the apostrophes that Convertis replaced.
std::u32string ConvertisseurMacRoman::VersUnicode(const std::string& macRoman)
{
    std::u32string u;
    u.reserve(macRoman.size());
    // Where char is signed, byte 0x8E would be index -114 without the cast.
    for (char c : macRoman) u.push_back(kCodesUnicodeMacRoman[static_cast<unsigned char>(c)]);
    return u;
}
