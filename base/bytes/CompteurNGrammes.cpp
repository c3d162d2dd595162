/*
 * Counts codes with two structures: a dense array of code and count pairs, and a linear-probing
 * index of positions into it. Reading and adding both find their slot through Place, and growth
 * enters the stored codes again through it. The working pointers aim at the member arrays until
 * the first growth, then at heap arrays.
 */
#include "base/bytes/CompteurNGrammes.h"

#include <cstring>

namespace {

inline uint32_t Melange(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

}  // namespace

CompteurNGrammes::CompteurNGrammes()
    : mesIndex(mesIndexInternes),
      mesComptes(mesComptesInternes),
      monMasque(kCasesInternes - 1),
      maCapacite(kComptesInternes)
{
    std::memset(mesIndexInternes, 0, sizeof mesIndexInternes);
}

uint32_t* CompteurNGrammes::Place(uint32_t code) const
{
    uint32_t i = Melange(code) & monMasque;
    while (mesIndex[i] != 0 && mesComptes[mesIndex[i] - 1].code != code) i = (i + 1) & monMasque;
    return &mesIndex[i];
}

void CompteurNGrammes::Ajoute(uint32_t code, uint32_t n)
{
    if (code == 0) return;
    uint32_t* slot = Place(code);
    if (*slot == 0) {
        if (monNombre == maCapacite) {
            Agrandis();
            // Agrandis has replaced the index, so the slot found before no longer belongs to it.
            slot = Place(code);
        }
        mesComptes[monNombre] = Compte{code, 0};
        *slot = ++monNombre;
    }
    mesComptes[*slot - 1].compte += n;
}

uint32_t CompteurNGrammes::DonneCompte(uint32_t code) const
{
    if (code == 0) return 0;
    const uint32_t* slot = Place(code);
    return *slot != 0 ? mesComptes[*slot - 1].compte : 0;
}

void CompteurNGrammes::Agrandis()
{
    const uint32_t cases = (monMasque + 1) * 2;
    // 2048 slots become 4096, with room for 409 * 7 = 2863 counts. Slots thus stay empty, which is
    // what ends the probing in Place for an absent code.
    const uint32_t capacite = cases / 10 * 7;
    std::unique_ptr<uint32_t[]> index(new uint32_t[cases]());
    std::unique_ptr<Compte[]> comptes(new Compte[capacite]);
    std::memcpy(comptes.get(), mesComptes, sizeof(Compte) * monNombre);
    mesIndex = index.get();
    mesComptes = comptes.get();
    monMasque = cases - 1;
    maCapacite = capacite;
    mesIndexExternes = std::move(index);
    mesComptesExternes = std::move(comptes);
    for (uint32_t i = 0; i < monNombre; ++i) *Place(mesComptes[i].code) = i + 1;
}
