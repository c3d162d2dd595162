#include "base/constants/ChampsDeBits.h"

#include <initializer_list>

uint32_t DeplaceChamp(uint32_t mot, uint32_t source, uint32_t largeur, uint32_t destination)
{
    const uint32_t masque = (uint32_t{1} << (largeur & 31)) - 1;
    return ((mot >> (source & 31)) & masque) << (destination & 31);
}

uint32_t InverseOctets(uint32_t mot)
{
    return (mot >> 24) | ((mot >> 8) & 0x0000FF00u) | ((mot << 8) & 0x00FF0000u) | (mot << 24);
}

namespace {

// Moves each field k from position S(k) (sum of the widths after it) to
// position T(k) (sum of the widths before it), or the reverse.
uint32_t Reordonne(uint32_t v, std::initializer_list<uint32_t> largeurs, bool versNatif)
{
    uint32_t total = 0;
    for (uint32_t l : largeurs) total += l;
    uint32_t resultat = 0;
    uint32_t avant = 0;
    for (uint32_t l : largeurs) {
        const uint32_t apres = total - avant - l;
        resultat |= versNatif ? DeplaceChamp(v, apres, l, avant) : DeplaceChamp(v, avant, l, apres);
        avant += l;
    }
    return resultat;
}

}  // namespace

void champs_de_bits::VersNatif(uint32_t* mot, std::initializer_list<uint32_t> largeurs)
{
    if (mot) *mot = Reordonne(InverseOctets(*mot), largeurs, true);
}

void champs_de_bits::VersFichier(uint32_t* mot, std::initializer_list<uint32_t> largeurs)
{
    if (mot) *mot = InverseOctets(Reordonne(*mot, largeurs, false));
}
