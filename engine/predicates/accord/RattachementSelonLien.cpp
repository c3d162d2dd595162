/*
 * Judges whether a node may attach to another by trying cases in a fixed order. Node category 463
 * is settled entirely in its own branch. For the others, the relative position of the two nodes
 * selects the tests, and whatever these leave undecided falls to a search for a compatible pronoun
 * in the other node's subtree. The parameter applique governs the weighings and not the answer.
 */
#include "engine/predicates/accord/RattachementSelonLien.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The queries under their names here: Mot::SorteLectureEntre1Et4 is
// Mot::ANiveau1A4, SArbre::UnDescendantHorsSatisfaitAvec
// SArbre::UnFilsSatisfaitAvecCodeDansSousArbre with the extra node left
// out, the weighing of the node at the far end of a link chain
// PondereNoeudRacine.

using outils_noeud::DeCategorie;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

namespace {

// A descendant other than the node of the value, as the pronoun that may
// stand for it under the function of its own entry.
bool PronomCompatibleHorsNoeud(SArbre* descendant, ValeurArbre valeur, uint16_t fonction)
{
    // Reverses the cast made at the call in step 2.3; both must keep the same pointer type.
    auto* noeud = reinterpret_cast<SArbre*>(valeur);
    return descendant != noeud && EstPronomAntecedentCompatible(descendant, noeud, fonction);
}

}  // namespace

bool AccepteRattachementSelonLien(const MaillonParcours* lien, SArbre* noeud, SArbre* autre, bool applique)
{
    // Both head words are settled here, which is why step 2.2 reads the other node's head without
    // a test.
    if (Noyau(noeud) == nullptr || Noyau(autre) == nullptr) return false;
    // A null link and a link without a parent are treated alike from here on.
    const MaillonParcours* gouverneur = lien != nullptr ? lien->parent : nullptr;
    // 1.
    if (noeud->DonneCategorie() == 463) {
        SArbre* attribut = autre->DonneFilsDeFonction(fonction::attributDuSujet);
        if (Noyau(attribut) == nullptr) return false;
        // The three categories pass without weighing; only the route through class 632 or 633 asks
        // for the 70.
        if (!EstCategorie(attribut, 126) && !EstCategorie(attribut, 125) && !EstCategorie(attribut, 116)) {
            if (!DeClasse(attribut, 632) && !DeClasse(attribut, 633)) return false;
            if (applique) PondereNoeudRacine(lien, 70);
        }
        if (gouverneur == nullptr) return false;
        SArbre* sujet = DonneSujetEffectif(gouverneur);
        return sujet != nullptr && NoyauEstLexie115Ou118Ou119(sujet);
    }
    // 2.1.
    const bool avant = SArbre::Precede(noeud, autre);
    if (avant) {
        if (EstDemonstratif120AvecFils234(autre, false)) return true;
        // The pointer is null both for another lexeme and for a missing right complement, and then
        // the tests go on below. Once it is set, the answer is true on every path, and the
        // conditions inside only decide whether the 75 is applied.
        if (SArbre* r = EstLexie(autre, 358) ? autre->DonneFilsDroitDeFonction(fonction::objetDirect) : nullptr) {
            if (noeud->DonneCategorie() == 465) return true;
            if (r->DonneCategorie() == 334 && r->DonneFilsDroitDeFonction(248) != nullptr &&
                (noeud->DonneCategorie() == 514 || DeClasse(noeud, 633)))
                return true;
            PondereCandidat(75, applique);
            return true;
        }
        // This case can only refuse: a node that escapes both returns still has to pass the
        // pronoun search of step 2.3.
        if (DeClasse(noeud, 633) && (noeud->DonneMarques() & 0x100000) == 0 &&
            DeCategorie(autre->DonneFilsGaucheDeFonction(fonction::sujet), {122})) {
            if ((autre->DonneMarques() & 0x2) != 0) return false;
            SArbre* c93 = autre->DonneFilsDroitDeFonction(93);
            if (EstLexie(autre, lexie::etre) && c93 != nullptr && c93->SansFilsGauche(false)) return false;
        }
    } else if (noeud->DonneCategorie() == 514 && autre->EstVerbe() && autre->DonneModes() == 16) {
        // 2.2. A missing governor's link counts as function 0.
        const uint16_t fonction = gouverneur != nullptr ? gouverneur->fonction : 0;
        // Under a governor of any other function, neither the refusal nor the weighing applies and
        // the pronoun search alone decides.
        if (fonction == 0) {
            if (autre->DonneNoyau()->ANiveau1A4()) return false;
            PondereCandidat(85, applique);
        }
    }
    // 2.3.
    return autre->UnFilsSatisfaitAvecCodeDansSousArbre(&PronomCompatibleHorsNoeud,
                                                       reinterpret_cast<ValeurArbre>(noeud));
}
