/*
 * Fills and compares the 256-byte text fields of a menu item, so that a field filled here ends
 * with a NUL whatever the length of the text.
 */
#include "settings/InfoElementMenuElvorin.h"

#include <cstring>

namespace {

bool MemeTexte(const char (&a)[kTailleChampMenu], const char (&b)[kTailleChampMenu])
{
    // Bytes after the first NUL play no part, and the bound stops the reading in a field that has
    // none.
    return std::strncmp(a, b, kTailleChampMenu) == 0;
}

}  // namespace

void InfoElementMenuElvorin::MetsChamp(char (&champ)[kTailleChampMenu], const char* texte, std::ptrdiff_t longueur)
{
    std::size_t n = 0;
    if (texte != nullptr) n = longueur < 0 ? strnlen(texte, kTailleChampMenu - 1) : static_cast<std::size_t>(longueur);
    if (n > kTailleChampMenu - 1) n = kTailleChampMenu - 1;
    if (n > 0) std::memmove(champ, texte, n);
    // n is at most 255 here, so at least one zero is written: a 300-byte text leaves 255 bytes and
    // one NUL.
    std::memset(champ + n, 0, kTailleChampMenu - n);
}

bool InfoElementMenuElvorin::operator==(const InfoElementMenuElvorin& autre) const
{
    return monNiveau == autre.monNiveau && estAffiche == autre.estAffiche &&
           MemeTexte(monNomCourt, autre.monNomCourt) && MemeTexte(monNomLong, autre.monNomLong) &&
           MemeTexte(monIntitule, autre.monIntitule) && MemeTexte(monGroupe, autre.monGroupe) &&
           estSousMenu == autre.estSousMenu && MemeTexte(monChampReserve, autre.monChampReserve) &&
           MemeTexte(monCodeCommande, autre.monCodeCommande);
}
