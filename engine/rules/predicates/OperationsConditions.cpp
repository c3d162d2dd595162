/*
 * Provides small lookups for rule conditions: tests on a head word's other readings, on a node's
 * first child or first right child and on its coocs, and the conversion of a semantic trait into a
 * code. Each function stands alone, and missing input gives false, or 0 for the code.
 */
#include "engine/rules/predicates/OperationsConditions.h"

#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/typFils.h"
#include "engine/words/Mot.h"

namespace {

// A reading with the lexeme mark that ends where the head word (the
// argument) ends.
bool ALexieMarqueeMemeFin(Mot* mot, void* noyau)
{
    // The untyped argument must be the head word itself, as NoyauAAutreLecture297 passes it, since
    // it is cast without a check.
    return mot->DonneFin() == static_cast<const Mot*>(noyau)->DonneFin() && mot->ADrapeauLexie();
}

}  // namespace

bool NoyauAAutreLecture297(SArbre* noeud)
{
    Mot* noyau = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    return noyau != nullptr && noyau->ChercheAutreLecture(ALexieMarqueeMemeFin, noyau) != nullptr;
}

bool PremierElementSatisfaitAvecFonction(SArbre* noeud, PredicatCode predicat)
{
    if (noeud == nullptr || predicat == nullptr) return false;
    SArbre* porteur = noeud->DonneNoeudDesFils();
    if (porteur == nullptr || porteur->DonneNbFils() == 0) return false;
    // Entry 0 may be read because the count was tested just above.
    const typFils& premier = porteur->DonneEntrees()[0];
    return premier.monFils != nullptr && predicat(premier.monFils, premier.maFonction);
}

bool PremierFilsDroitCommencePar(SArbre* noeud, PredicatNoeud predicat)
{
    if (noeud == nullptr || predicat == nullptr) return false;
    SArbre* porteur = noeud->DonneNoeudDesFils();
    if (porteur == nullptr) return false;
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0; i < porteur->DonneNbFils(); ++i) {
        if (!f[i].A(typFils::kDroite) || f[i].monFils == nullptr) continue;
        SArbre* premier = f[i].monFils->DonnePremierNoeud();
        // The first right child with a node decides alone; if its first node fails the test, later
        // right children are not tried.
        return premier != nullptr && predicat(premier);
    }
    return false;
}

bool RelationCoocOuverte(SArbre* noeud, uint16_t masque)
{
    // One common bit is enough: permitted kinds 6 with mask 2 give 2, so true.
    return noeud != nullptr && noeud->DonneCoocs() != nullptr &&
           (DonneSortesPermisesCoocs(noeud->DonneCoocs()) & masque) != 0;
}

bool AAutreLectureMarquee(SArbre* /*noeud*/)
{
    return false;
}

uint16_t DonneCodeSemantique(SArbre* noeud, uint16_t trait)
{
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (mot == nullptr || !mot->ATraitSemantique(trait)) return 0;
    // A value stored on the word wins over the defaults below. Without one, trait 1645 gives 1387
    // for gender 1, 1388 for gender 2 and 2676 for a mixed gender such as 3.
    if (const uint16_t valeur = mot->DonneValeurTrait(trait); valeur != 0) return valeur;
    switch (trait) {
        case 1645: {
            const uint16_t genre = mot->DonneGenre();
            if (genre == 1) return 1387;
            if (genre == 2) return 1388;
            return 2676;
        }
        case 1466:
        case 1508:
        case 1509:
        case 1651:
        case 1780: return 1389;
        default: return 2676;
    }
}
