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

}  // namespace

int32_t IndexNoeudsParCle::Trouve(uint64_t cle) const
{
    if (mesCases.empty()) return -1;
    const std::size_t masque = mesCases.size() - 1;
    for (std::size_t i = Melange(cle) & masque;; i = (i + 1) & masque) {
        const Case& c = mesCases[i];
        if (c.premiere < 0) return -1;
        if (c.cle == cle) return static_cast<int32_t>(i);
    }
}

void IndexNoeudsParCle::Agrandis()
{
    std::vector<Case> anciennes(mesCases.empty() ? 64 : mesCases.size() * 2);
    anciennes.swap(mesCases);
    const std::size_t masque = mesCases.size() - 1;
    for (uint32_t& prise : mesCasesPrises) {
        const Case& c = anciennes[prise];
        std::size_t i = Melange(c.cle) & masque;
        while (mesCases[i].premiere >= 0) i = (i + 1) & masque;
        mesCases[i] = c;
        prise = static_cast<uint32_t>(i);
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
    std::size_t i = Melange(cle) & masque;
    while (mesCases[i].premiere >= 0 && mesCases[i].cle != cle) i = (i + 1) & masque;
    Case& c = mesCases[i];
    if (c.premiere < 0) {
        c.cle = cle;
        c.premiere = entree;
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
        std::vector<Entree>().swap(mesEntrees);
        std::vector<uint32_t>().swap(mesCasesPrises);
    } else {
        for (const uint32_t prise : mesCasesPrises) mesCases[prise] = Case();
    }
    monNbCles = 0;
    mesEntrees.clear();
    mesCasesPrises.clear();
}
