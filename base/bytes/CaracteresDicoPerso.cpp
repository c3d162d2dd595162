/*
 * Answers case questions about UTF-16 units from one table of 65536 entries, filled with ICU's
 * simple mappings on the first lookup; DonneMajuscule goes through DonneEntreeCasse, so it cannot
 * read the table before it is filled.
 */
#include "base/bytes/CaracteresDicoPerso.h"

#include <mutex>

#include <unicode/uchar.h>

namespace {

EntreeCasseDicoPerso gTableCasse[0x10000];
std::once_flag gTableCasseConstruite;

// A simple case mapping kept only when it stays one unit of the Basic
// Multilingual Plane and changes the unit.
std::uint16_t FormeDansTable(UChar32 unite, UChar32 forme)
{
    // U+00FF has the capital U+0178, which is stored; U+00DF has no simple capital and gets the
    // marker.
    if (forme == unite || forme < 0 || forme > 0xFFFF) return kCasseIdentique;
    return static_cast<std::uint16_t>(forme);
}

void ConstruisTableCasse()
{
    for (UChar32 u = 0; u <= 0xFFFF; ++u) {
        EntreeCasseDicoPerso& e = gTableCasse[u];
        // Surrogates are halves of a pair and have no case of their own.
        if (u >= 0xD800 && u <= 0xDFFF) {
            e = {kCasseIdentique, kCasseIdentique};
            continue;
        }
        e.majuscule = FormeDansTable(u, u_toupper(u));
        e.minuscule = FormeDansTable(u, u_tolower(u));
    }
}

}  // namespace

const EntreeCasseDicoPerso& DonneEntreeCasse(std::uint16_t unite)
{
    std::call_once(gTableCasseConstruite, ConstruisTableCasse);
    return gTableCasse[unite];
}

std::uint16_t DonneMajuscule(std::uint16_t unite)
{
    const std::uint16_t forme = DonneEntreeCasse(unite).majuscule;
    return forme == kCasseIdentique ? unite : forme;
}
