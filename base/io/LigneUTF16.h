#pragma once
// The line reader of the files' DonneLigne for UTF-16 text (units in host
// byte order): a line ends at the unit U+000A, at U+000D (with a U+000A
// right after it) or at the end of the file, and is decoded with its own
// length, so that no unit past the line is looked at. A last byte that is
// half of a unit is dropped.

#include <string>

#include "base/text/UniChaine.h"

namespace bdx::detail_lignes {

// lisUnite(UniChar&) reads the next whole unit and answers false at the end;
// remetUnite() puts back the unit just read.
template <class LisUnite, class RemetUnite>
bool LisLigneUTF16(UniChaine& ligne, LisUnite lisUnite, RemetUnite remetUnite)
{
    std::u16string unites;
    UniChar unite = 0;
    if (!lisUnite(unite)) return false;
    for (;;) {
        if (unite == 0x0D) {
            UniChar suivante = 0;
            if (lisUnite(suivante) && suivante != 0x0A) remetUnite();
            break;
        }
        if (unite == 0x0A) break;
        unites.push_back(unite);
        if (!lisUnite(unite)) break;
    }
    ligne = UniChaine(unites.data(), static_cast<int>(unites.size()));
    return true;
}

}  // namespace bdx::detail_lignes
