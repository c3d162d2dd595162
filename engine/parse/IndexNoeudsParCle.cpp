#include "engine/parse/IndexNoeudsParCle.h"

#include "base/text/Contrat.h"

namespace {

std::size_t Melange(uint64_t cle)
{
    cle ^= cle >> 33;
    cle *= 0xFF51AFD7ED558CCDULL;
    cle ^= cle >> 33;
    return static_cast<std::size_t>(cle);
}

// The mark of a slot holding the key: the mixed key's high bits (the table's
// slot is read from its low ones), never 0.
uint8_t Marque(std::size_t melange)
{
    return static_cast<uint8_t>(static_cast<uint64_t>(melange) >> 56 | 1u);
}

}  // namespace

int32_t IndexNoeudsParCle::Trouve(uint64_t cle) const
{
    if (mesCases.empty()) return -1;
    const std::size_t masque = mesCases.size() - 1;
    const std::size_t melange = Melange(cle);
    const uint8_t marque = Marque(melange);
    // A slot is empty exactly when its mark is 0; a slot of another mark
    // holds another key.
    for (std::size_t i = melange & masque;; i = (i + 1) & masque) {
        const uint8_t m = mesMarques[i];
        if (m == 0) return -1;
        if (m == marque && mesCases[i].cle == cle) return static_cast<int32_t>(i);
    }
}

void IndexNoeudsParCle::Agrandis()
{
    std::vector<Case> anciennes(mesCases.empty() ? 64 : mesCases.size() * 2);
    anciennes.swap(mesCases);
    std::vector<uint8_t> anciennesMarques(mesCases.size(), 0);
    anciennesMarques.swap(mesMarques);
    const std::size_t masque = mesCases.size() - 1;
    // The old slots read in their order (the table of a long sentence is
    // larger than the processor's cache: read in the order the keys came, its
    // slots would be read at random), the slots taken listed anew.
    mesCasesPrises.clear();
    for (std::size_t j = 0; j < anciennes.size(); ++j) {
        if (anciennesMarques[j] == 0) continue;
        const Case& c = anciennes[j];
        const std::size_t melange = Melange(c.cle);
        std::size_t i = melange & masque;
        while (mesMarques[i] != 0) i = (i + 1) & masque;
        mesCases[i] = c;
        mesMarques[i] = Marque(melange);
        mesCasesPrises.push_back(static_cast<uint32_t>(i));
    }
}

void IndexNoeudsParCle::Ajoute(uint64_t cle, SArbre* noeud)
{
    ELVORIN_CONTRAT(noeud != nullptr);
    // At most half the slots in use.
    if ((monNbCles + 1) * 2 > mesCases.size()) Agrandis();
    const auto entree = static_cast<int32_t>(mesEntrees.size());
    mesEntrees.push_back({noeud, -1});
    const std::size_t masque = mesCases.size() - 1;
    const std::size_t melange = Melange(cle);
    const uint8_t marque = Marque(melange);
    std::size_t i = melange & masque;
    while (mesMarques[i] != 0 && (mesMarques[i] != marque || mesCases[i].cle != cle)) i = (i + 1) & masque;
    Case& c = mesCases[i];
    if (mesMarques[i] == 0) {
        c.cle = cle;
        c.premiere = entree;
        mesMarques[i] = marque;
        ++monNbCles;
        mesCasesPrises.push_back(static_cast<uint32_t>(i));
    } else {
        mesEntrees[static_cast<std::size_t>(c.derniere)].suivante = entree;
    }
    c.derniere = entree;
}

void IndexNoeudsParCle::Vide()
{
    // The table a long sentence made is given back: the next sentences
    // start small again.
    if (mesCases.size() > 4096) {
        std::vector<Case>().swap(mesCases);
        std::vector<uint8_t>().swap(mesMarques);
        std::vector<Entree>().swap(mesEntrees);
        std::vector<uint32_t>().swap(mesCasesPrises);
    } else {
        for (const uint32_t prise : mesCasesPrises) {
            mesCases[prise] = Case();
            mesMarques[prise] = 0;
        }
    }
    monNbCles = 0;
    mesEntrees.clear();
    mesCasesPrises.clear();
}
