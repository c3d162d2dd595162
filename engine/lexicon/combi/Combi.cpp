/*
 * Picks one word to stand for a whole record and gives its written form. Words are obtained from
 * the tree's nodes with the caller's pool, and ranks and forms come from the word services.
 */
#include "engine/lexicon/combi/Combi.h"

#include "engine/lexicon/combi/ServicesCombi.h"

namespace combi2 {

Combi::Combi(int32_t noCombi, uint16_t drapeaux, Analex* analex)
    : monNoCombi(noCombi), mesDrapeaux(drapeaux), monAnalex(analex)
{}

Combi::~Combi() = default;

Mot* Combi::DonneMotRepresentatif(Tas* tas, const int* groupe)
{
    if (!maRacine) return nullptr;
    if (groupe) {
        NoeudCombi* n = maRacine->ChercheGroupeDansArbre(*groupe, false, tas);
        return n ? n->DonneMot(nullptr, tas) : nullptr;
    }
    ServicesMotCombi* s = DonneServicesMotCombi();
    Mot* premier = nullptr;
    Mot* meilleur = nullptr;
    // One above the largest usable rank, so the first usable rank wins. With ranks 12, 0, 5, 5 the
    // third word is kept: 0 is out of range and an equal rank does not replace. Without a usable
    // rank, the first word found serves.
    int meilleurRang = 100;
    PourChaqueNoeud([&](NoeudCombi& n) {
        if (n.estMarque) return;
        Mot* m = n.DonneMot(nullptr, tas);
        if (!m) return;
        if (!premier) premier = m;
        const int rang = s ? s->DonneRang(m) : -1;
        if (rang >= 1 && rang <= 99 && rang < meilleurRang) {
            meilleurRang = rang;
            meilleur = m;
        }
    });
    return meilleur ? meilleur : premier;
}

UniChaine Combi::DonneGraphieRepresentative(Tas* tas, const int* groupe)
{
    Mot* m = DonneMotRepresentatif(tas, groupe);
    ServicesMotCombi* s = DonneServicesMotCombi();
    if (!m || !s) return UniChaine();
    const std::string forme = s->DonneForme(m);
    return UniChaine(forme.c_str(), UniChaine::kCodageMacRoman, static_cast<int>(forme.size()));
}

}  // namespace combi2
