/*
 * Writes the effects of accepted rule conditions into the candidate of the calling thread's
 * current analyser: marks to add, remove or withhold, a result category, weightings. Conditions
 * call these helpers while that candidate is being judged, and a false answer lets the caller
 * refuse the pair. The nodes passed in are only read here; marks accumulate by OR, so successive
 * calls add to one another.
 */
#include "engine/rules/frame/CadreConditions.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NoyauxReglages.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

// The candidate state under its names here: `categorie` is
// EtatCandidat::categorie, the second marks EtatCandidat::marquesEtatAAjouter,
// the second marks removed EtatCandidat::marquesEtatARetirer, the
// dependant's marks not inherited EtatCandidat::blocageTransmission; the sentence
// flags are Analyseur::DonneDrapeauPhrase, the pair's cooccurrence kinds
// Analyseur::DonneSortesSatisfaites(0).

namespace {

// The candidate of the current analyser; null without one.
CandidatArbre* Candidat()
{
    // The analyser is tested first, so the current candidate is asked for only when an analyser
    // exists.
    return DonneAnalyseurCourant() != nullptr ? DonneCandidatCourant() : nullptr;
}

}  // namespace

bool AjouteMarque0x8000OuVerbe(SArbre* noeud, bool verbe)
{
    if (noeud == nullptr) return false;
    // The mark is tried before the category or weight is touched, so a refusal here leaves both as
    // they were. Nodes of other categories skip the mark and go straight on.
    if (noeud->DonneCategorie() == 469 && !AjouteMarqueSiCompatible(0x8000, noeud)) return false;
    if (verbe)
        MetsCategorieCandidat(151);
    else
        PondereCandidat(85, true);
    return true;
}

bool AjouteMarque0x8000EtPondere85(SArbre* noeud)
{
    return AjouteMarque0x8000OuVerbe(noeud, false);
}

bool AjouteMarque0x8000EtCategorieVerbe(SArbre* noeud)
{
    return AjouteMarque0x8000OuVerbe(noeud, true);
}

void AjouteMarquesNonHeritees(uint64_t marques)
{
    if (CandidatArbre* c = Candidat()) c->blocageTransmission |= marques;
}

bool AjouteMarqueSecondaire4SiDrapeauPhrase8()
{
    const Analyseur* a = DonneAnalyseurCourant();
    if (a == nullptr || (a->DonneDrapeauPhrase() & 0x08) == 0) return false;
    // The candidate is used without a null test because the analyser was found just above.
    DonneCandidatCourant()->marquesEtatAAjouter |= 4;
    return true;
}

bool RetireMarque0x2000000SiGenreAccorde(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr) return false;
    if (!noeud->AMarqueEtat(0x2000000) || autre == nullptr) return true;
    const uint16_t genre = autre->DonneGenre();
    // Mask 3 on both sides does not count as agreement: 1 with 1 removes the mark, while 3 with 3
    // depends on the head word's test.
    if ((genre != 3 && genre == noeud->DonneGenre()) || NoyauATrait2028Ou2029SelonReglages(noeud)) {
        if (CandidatArbre* c = Candidat()) c->marquesEtatARetirer |= 0x2000000;
        return true;
    }
    return false;
}

void ChoisitCategorieResultatSelonPreposition(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr) return;
    // Plain, after a preposition of category 5, after one of category 6.
    static constexpr uint16_t kCategories[][3] = {
        {440, 397, 412}, {441, 398, 413}, {438, 395, 410}, {439, 396, 411},
        {459, 393, 408}, {460, 394, 409}, {437, 391, 407},
    };
    std::size_t ligne;
    switch (noeud->DonneCategorie()) {
        case 286:
        case 440: ligne = 0; break;
        case 334:
        case 441: ligne = 1; break;
        case 438:
        case 494: ligne = 2; break;
        case 439:
        case 456: ligne = 3; break;
        case 457: ligne = 4; break;
        case 458: ligne = 5; break;
        // Every category not listed above, 437 included, shares the last row.
        default: ligne = 6; break;
    }
    const Mot* preposition = autre != nullptr ? autre->DonneNoyau() : nullptr;
    std::size_t colonne = 0;
    // Category 5 is asked first, so a word passing both tests takes column 1. Node category 334
    // with a preposition of category 6 gives row 1, column 2: result 413.
    if (preposition != nullptr && preposition->EstCategorie(5, false))
        colonne = 1;
    else if (preposition != nullptr && preposition->EstCategorie(6, false))
        colonne = 2;
    MetsCategorieCandidat(kCategories[ligne][colonne]);
}

bool PondereSelonCooccurrencesPaire(SArbre* /*noeud*/, SArbre* /*autre*/, bool applique)
{
    const Analyseur* a = DonneAnalyseurCourant();
    if (a == nullptr) return true;
    const uint16_t sortes = a->DonneSortesSatisfaites(0);
    // The two tests are independent: with both bits set the weight falls to about 56 % (70 % of 80
    // %).
    if ((sortes & 0x10) != 0) PondereCandidat(70, applique);
    if ((sortes & 0x40) != 0) PondereCandidat(80, applique);
    return true;
}

uint16_t DonneNombreVerbal(SArbre* n)
{
    if (n == nullptr) return 0;
    if (n->EstFormeComposee() && n->DonneCategorie() != 276) {
        SArbre* aux = n->DonneFilsDeFonction(fonction::auxiliaire);
        // A compound form without an auxiliary child falls through to its own number.
        if (aux != nullptr) return aux->DonneNombre();
    }
    return n->DonneNombre();
}
