#include "plugins/RelaisCocoa/ReponsesTexteur.h"

#include <unicode/utf16.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/text/BlocAscii.h"
#include "connectors/core/TableRelaisCocoa.h"

namespace relais {

using plat::StatutIPC;
using plat::ValeurIPC;

bool LisSucces(StatutIPC statut, const ValeurIPC& resultat)
{
    return statut == StatutIPC::Reussi && resultat.DonneGenre() == ValeurIPC::Genre::Booleen && resultat.EnBooleen();
}

std::optional<std::int32_t> LisEntier(StatutIPC statut, const ValeurIPC& resultat)
{
    if (statut != StatutIPC::Reussi || resultat.DonneGenre() != ValeurIPC::Genre::Entier32) return std::nullopt;
    return resultat.EnEntier32();
}

bool LisSelection(StatutIPC statut, const ValeurIPC& resultat, const std::vector<ValeurIPC>& arguments,
                  std::int32_t& debut, std::int32_t& fin)
{
    if (!LisSucces(statut, resultat) || arguments.size() != 2 ||
        arguments[0].DonneGenre() != ValeurIPC::Genre::Entier32 ||
        arguments[1].DonneGenre() != ValeurIPC::Genre::Entier32)
        return false;
    debut = arguments[0].EnEntier32();
    fin = arguments[1].EnEntier32();
    return true;
}

bool LisTexte(StatutIPC statut, const ValeurIPC& resultat, std::string& utf8)
{
    if (statut != StatutIPC::Reussi || resultat.DonneGenre() != ValeurIPC::Genre::Utf16) return false;
    return VersUtf8(resultat.EnUtf16(), utf8);
}

namespace {

// Writes the UTF-8 form of s[0, n) at d, a lone surrogate as U+FFFD, as
// many whole characters as `place` bytes hold; the number of bytes written,
// `lus` the number of units they stand for.
std::size_t EcrisUtf8(const char16_t* s, std::size_t n, unsigned char* d, std::size_t place, std::size_t& lus)
{
    unsigned char* const debut = d;
    unsigned char* const fin = d + place;
    std::size_t i = 0;
    while (i < n) {
#if defined(__SSE2__)
        // Sixteen ASCII units at once, the common case of a text. The
        // sixteen bytes are stored whole even when only a prefix is ASCII:
        // they are within the room, and the bytes past that prefix are
        // written over or left past the end.
        if (i + 16 <= n && fin - d >= 16) {
            const bloc_ascii::Bloc16 bloc = bloc_ascii::Lis(s + i);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), bloc.octets);
            if (bloc_ascii::ToutAscii(bloc)) {
                d += 16;
                i += 16;
                continue;
            }
            // The ASCII units before the first other one; that one below.
            const std::size_t avant = bloc_ascii::AsciiEnTete(bloc);
            d += avant;
            i += avant;
        }
#else
        // Four ASCII units at once, the common case of a text.
        if (i + 4 <= n && fin - d >= 4) {
            std::uint64_t quatre;
            std::memcpy(&quatre, s + i, sizeof quatre);
            if ((quatre & 0xFF80FF80FF80FF80ULL) == 0) {
                for (int b = 0; b < 4; ++b) d[b] = static_cast<unsigned char>(s[i + b]);
                d += 4;
                i += 4;
                continue;
            }
        }
#endif
        std::uint32_t c = s[i];
        const bool paire = U16_IS_LEAD(c) && i + 1 < n && U16_IS_TRAIL(s[i + 1]);
        const std::ptrdiff_t taille = c < 0x80 ? 1 : c < 0x800 ? 2 : paire ? 4 : 3;
        if (fin - d < taille) break;
        ++i;
        if (c < 0x80) {
            *d++ = static_cast<unsigned char>(c);
        } else if (c < 0x800) {
            *d++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *d++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else if (paire) {
            c = U16_GET_SUPPLEMENTARY(c, s[i]);
            ++i;
            *d++ = static_cast<unsigned char>(0xF0 | (c >> 18));
            *d++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
            *d++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            *d++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else {
            if (U16_IS_SURROGATE(c)) c = 0xFFFD;
            *d++ = static_cast<unsigned char>(0xE0 | (c >> 12));
            *d++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            *d++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        }
    }
    lus = i;
    return static_cast<std::size_t>(d - debut);
}

// The number of bytes of that form.
std::size_t LongueurUtf8(const char16_t* s, std::size_t n)
{
    std::size_t taille = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t u = s[i];
        if (u < 0x80) {
            ++taille;
        } else if (u < 0x800) {
            taille += 2;
        } else if (U16_IS_LEAD(u) && i + 1 < n && U16_IS_TRAIL(s[i + 1])) {
            taille += 4;
            ++i;
        } else {
            taille += 3;
        }
    }
    return taille;
}

}  // namespace

bool VersUtf8(const std::u16string& texte, std::string& utf8)
{
    // A unit gives one byte at least, three at most (a pair four for its
    // two units): the exact size is counted only when the most could be
    // too much.
    const auto limite = static_cast<std::size_t>(kTailleMaxTexte);
    if (texte.size() >= limite) return false;
    std::size_t place = texte.size() * 3;
    if (place >= limite) {
        place = LongueurUtf8(texte.data(), texte.size());
        if (place >= limite) return false;
    }
    std::unique_ptr<unsigned char[]> tampon(new unsigned char[place + 1]);
    std::size_t lus = 0;
    const std::size_t taille = EcrisUtf8(texte.data(), texte.size(), tampon.get(), place, lus);
    if (taille >= limite) return false;
    utf8.assign(reinterpret_cast<const char*>(tampon.get()), taille);
    return true;
}

void CopieCoupee(const std::string& utf8, std::int32_t taille, std::int32_t& besoin, char* tampon)
{
    besoin = static_cast<std::int32_t>(utf8.size() + 1);
    if (tampon == nullptr || taille <= 0) return;
    std::size_t k = std::min(utf8.size(), static_cast<std::size_t>(taille) - 1);
    // Cut before a character, never inside one.
    while (k > 0 && k < utf8.size() && (static_cast<unsigned char>(utf8[k]) & 0xC0) == 0x80) --k;
    std::memcpy(tampon, utf8.data(), k);
    tampon[k] = '\0';
}

bool EcrisUtf8Dans(const std::u16string& texte, std::int32_t taille, std::int32_t& besoin, char* tampon)
{
    besoin = 0;
    const auto limite = static_cast<std::size_t>(kTailleMaxTexte);
    const std::size_t n = texte.size();
    // A form that might need the most is made whole first, as VersUtf8
    // makes it, so that nothing is written when it is too long.
    if (tampon == nullptr || taille <= 0 || n >= limite / 3) {
        std::string utf8;
        if (!VersUtf8(texte, utf8)) return false;
        CopieCoupee(utf8, taille, besoin, tampon);
        return true;
    }
    // The whole characters that taille - 1 bytes hold, written in place;
    // the rest only counted.
    std::size_t lus = 0;
    const std::size_t ecrits =
        EcrisUtf8(texte.data(), n, reinterpret_cast<unsigned char*>(tampon), static_cast<std::size_t>(taille) - 1, lus);
    tampon[ecrits] = '\0';
    besoin = static_cast<std::int32_t>(ecrits + LongueurUtf8(texte.data() + lus, n - lus) + 1);
    return true;
}

}  // namespace relais
