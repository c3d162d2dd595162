/*
 * Converts text to and from URL percent escapes, one code point at a time. EchappePourcent decodes
 * UTF-16, picks the characters to escape and writes their UTF-8 bytes in hexadecimal.
 * DesechappePourcent gathers neighbouring escapes into one byte run before decoding, since a
 * character may span several of them. Both look characters up in the caller's sets through
 * Contient and keep no state between calls.
 */
#include "platform/strings/EchappementsURL.h"

#include <cstdint>
#include <vector>

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace plat {

namespace {

bool EstLegal(char16_t c)
{
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return true;
    // The c < 0x80 test spares other characters the search. Since '%' is in the list, escapes
    // already present pass through unchanged unless aEchapper names '%'.
    return c < 0x80 && std::u16string_view(u"-_.!~*'();/?:@&=+$,#%").find(c) != std::u16string_view::npos;
}

bool Contient(std::u16string_view ensemble, UChar32 c)
{
    // A code point above U+FFFF takes two units in the set, so it is searched as its surrogate
    // pair; narrowing it to one unit would match an unrelated character.
    if (c > 0xFFFF) {
        const char16_t paire[2] = {U16_LEAD(c), U16_TRAIL(c)};
        return ensemble.find(std::u16string_view(paire, 2)) != std::u16string_view::npos;
    }
    return ensemble.find(static_cast<char16_t>(c)) != std::u16string_view::npos;
}

int ValeurHex(char16_t c)
{
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

void AjouteCodePoint(std::u16string& sortie, UChar32 c)
{
    if (c > 0xFFFF) {
        sortie.push_back(U16_LEAD(c));
        sortie.push_back(U16_TRAIL(c));
    } else {
        sortie.push_back(static_cast<char16_t>(c));
    }
}

}  // namespace

std::u16string EchappePourcent(std::u16string_view texte, std::u16string_view aLaisser, std::u16string_view aEchapper)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::u16string sortie;
    sortie.reserve(texte.size());
    const int32_t n = static_cast<int32_t>(texte.size());
    int32_t i = 0;
    while (i < n) {
        const int32_t debut = i;
        UChar32 c;
        U16_NEXT(texte.data(), i, n, c);
        // The c > 0x7F test comes first so that the narrowing cast only sees ASCII. A character in
        // both sets is left alone, because aLaisser is tested last and wins.
        const bool echapper =
            (c > 0x7F || !EstLegal(static_cast<char16_t>(c)) || Contient(aEchapper, c)) && !Contient(aLaisser, c);
        if (!echapper) {
            sortie.append(texte.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(i - debut)));
            continue;
        }
        // U8_APPEND_UNSAFE checks nothing and would encode a lone surrogate as ill-formed UTF-8,
        // hence the replacement first. For an ordinary character such as U+00E9, the bytes C3 A9
        // give "%C3%A9".
        if (U_IS_SURROGATE(c)) c = 0xFFFD;
        uint8_t octets[4];
        int32_t l = 0;
        U8_APPEND_UNSAFE(octets, l, c);
        for (int32_t k = 0; k < l; ++k) {
            sortie.push_back(u'%');
            sortie.push_back(static_cast<char16_t>(kHex[octets[k] >> 4]));
            sortie.push_back(static_cast<char16_t>(kHex[octets[k] & 0xF]));
        }
    }
    return sortie;
}

std::optional<std::u16string> DesechappePourcent(std::u16string_view texte, std::u16string_view aGarder)
{
    std::u16string sortie;
    sortie.reserve(texte.size());
    const std::size_t n = texte.size();
    std::size_t i = 0;
    while (i < n) {
        if (texte[i] != u'%') {
            sortie.push_back(texte[i++]);
            continue;
        }
        // A run of escapes: its bytes are UTF-8.
        std::string octets;
        std::vector<std::size_t> positions;  // where each byte's escape starts
        while (i < n && texte[i] == u'%') {
            // Both digits must lie inside the text: "%41" passes with i = 0 and n = 3, while "%4"
            // fails the whole call.
            if (i + 2 >= n || ValeurHex(texte[i + 1]) < 0 || ValeurHex(texte[i + 2]) < 0) return std::nullopt;
            positions.push_back(i);
            octets.push_back(static_cast<char>(ValeurHex(texte[i + 1]) * 16 + ValeurHex(texte[i + 2])));
            i += 3;
        }
        const auto* s = reinterpret_cast<const uint8_t*>(octets.data());
        const int32_t l = static_cast<int32_t>(octets.size());
        int32_t j = 0;
        while (j < l) {
            const int32_t debut = j;
            UChar32 c;
            // Moves j past the whole character, so debut to j spans its bytes. In "%C3x%A9" the
            // literal x splits the run, and the lone byte C3 is then rejected.
            U8_NEXT(s, j, l, c);
            if (c < 0) return std::nullopt;
            // A kept character is copied from the source, three units per byte, so its hexadecimal
            // case survives: "%2f" stays "%2f" when aGarder holds '/'.
            if (Contient(aGarder, c))
                sortie.append(
                    texte.substr(positions[static_cast<std::size_t>(debut)], 3 * static_cast<std::size_t>(j - debut)));
            else
                AjouteCodePoint(sortie, c);
        }
    }
    return sortie;
}

}  // namespace plat
