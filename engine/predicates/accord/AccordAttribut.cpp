/*
 * Decides whether a verb or attribute calls for agreement, and which node an attribute or
 * participle agrees with. AccordAttributVerifie settles the first question by head word, then by
 * node category, passing the children of être to FilsExigeAccord and exact infinitives to
 * SujetInfinitifAccorde. DonneSupportAccord settles the second: it tries a complement standing
 * before the governor, then the effective subject. That subject comes from the controller
 * searches, which themselves call DonneSupportAccord for function 90, so the two groups recurse
 * into each other along one link chain.
 */
#include "engine/predicates/accord/AccordAttribut.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The queries under their names here: SArbre::UnFilsSatisfaitSelonFonction
// is SArbre::UnFilsSatisfaitCode, Mot::SorteLectureEntre1Et4
// Mot::ANiveau1A4, a bit of the cooccurrence state SArbre::ADrapeauCoocs,
// the weighing of the node at the far end of a link chain
// PondereNoeudRacine.

namespace {

using lectures_noeud::Apres;
using lectures_noeud::AutreEtendue;
using lectures_noeud::SurMot;
using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

// The readings a node's head word starts right after: the first one that
// the search offers (any retained reading).
Mot* MotSuivant(SArbre* noeud)
{
    return noeud->ChercheMotSuivant(&SurMot<&ToujoursVraiMot>, nullptr);
}

// Step 4 of the support search, for a complement c that precedes the
// governor: true with the support found; false to go on with the subject.
bool SupportParComplementAvant(SArbre* c, const MaillonParcours* lien, SArbre* noeud, SArbre** support)
{
    // These three categories are accepted as they stand, with no look at `noeud` and no weighing.
    if (EstCategorie(c, 131) || EstCategorie(c, 125) || EstCategorie(c, 127)) {
        *support = c;
        return true;
    }
    if (EstCategorie(c, 146) && noeud->DonneCategorie() == 403) {
        // Refusing here does not end the caller's search: it goes on to the subject, as if no
        // complement had preceded.
        if (EstLexie(noeud, lexie::autreAdjectif) || EstLexie(noeud, 226)) return false;
        // The weighings only adjust the candidate and never decide the answer. Both can apply to
        // one candidate, and the complement is still the support afterwards.
        if (AutreEtendue<&MotHorsTraits1223a1227>(noeud) &&
            noeud->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227))
            PondereCandidat(75, true);
        if (EstAdjectifTrait1005Ou1000OuOrdinal(noeud)) {
            const Mot* suivant = MotSuivant(noeud);
            // Only gender is compared, number is not: a following noun of mask 3 beside a node of
            // mask 2 gives 3 & 2 = 2 and triggers the weighing.
            if (suivant != nullptr && MotEstNom45HorsTraits1223a1227EtLexie926(suivant) &&
                (suivant->DonneGenre() & noeud->DonneGenre()) != 0)
                PondereCandidat(50, true);
        }
        *support = c;
        return true;
    }
    // Here the support is the node the complement stands for, not the complement itself, and
    // finding it needs the governor's link.
    if (EstCategorie(c, 126) && lien != nullptr) {
        SArbre* designe = DonneNoeudDesigne(lien);
        if (EstPronom130_119_121_131_132Ou129Trait2212(designe)) {
            *support = designe;
            return true;
        }
    }
    return false;
}

}  // namespace

bool SujetInfinitifAccorde(const MaillonParcours* lien)
{
    SArbre* n = lien != nullptr ? lien->noeud : nullptr;
    SArbre* p = lien != nullptr && lien->parent != nullptr ? lien->parent->noeud : nullptr;
    // The mode is tested as a bit, so a form that is only possibly an infinitive passes here,
    // while AccordAttributVerifie asks for a mode of exactly 16. A non-null `p` also proves `lien`
    // non-null for the lines below.
    if (n == nullptr || !n->EstVerbe() || (n->DonneModes() & 16) == 0 || p == nullptr) return false;
    if (lien->fonction != 76 && lien->fonction != fonction::objetDirect) return false;
    if (!ATrait(p, 2672)) return false;
    if (n->DonneFilsDeFonction(165) != nullptr || n->DonneFilsDeFonction(163) != nullptr) return false;
    if (EstCategorie(n->DonneFilsDeFonction(46), 126) && !n->ADrapeauCoocs(2)) return false;
    // This bit on the parent settles the matter at once: neither the complement nor traits 1329
    // and 1330 are consulted, and no weight changes.
    if (p->ADrapeauCoocs(8)) return true;
    SArbre* complement = p->DonneFilsDeFonction(fonction::objetDirect);
    if (complement == nullptr || complement->EstVerbe()) return false;
    if (ATrait(p, 1329)) return false;
    // Weighing comes after the last refusal, so a link that fails a test leaves the root's weight
    // alone.
    if (ATrait(p, 1330)) PondereNoeudRacine(lien, 75);
    return true;
}

bool FilsExigeAccord(SArbre* fils, uint16_t fonction)
{
    if (fils == nullptr || Noyau(fils) == nullptr) return false;
    // These three properties of the child are enough under whatever function it hangs; the switch
    // is reached only when none holds.
    if (EstLexie(fils, 529) || EstCategorie(fils, 150) || ATrait(fils, 420)) return true;
    switch (fonction) {
        case 11:
        case 268:
        case 283: return true;
        case 57: {
            // Without an introducer there is nothing to read: no agreement
            // asked.
            SArbre* introducteur = fils->DonneIntroducteur();
            return Noyau(introducteur) != nullptr && !ATrait(introducteur, 420);
        }
        case 66: return EstLexie(fils, lexie::quand);
        case 125: return fils->SansFilsDroit(false);
        case 219: return ATrait(fils, 1234);
        case 238: return ATrait(fils->DonneFilsDeFonction(215), 420);
        case 285: return fils->DonneFilsDroitDeFonction(91) == nullptr;
        default: return false;
    }
}

bool AccordAttributVerifie(SArbre* n, const MaillonParcours* lien)
{
    if (n == nullptr || Noyau(n) == nullptr) return false;
    if (!n->EstVerbe() && !EstCategorie(n, 208)) return false;
    SArbre* parent = lien != nullptr && lien->parent != nullptr ? lien->parent->noeud : nullptr;
    const uint16_t fonction = lien != nullptr ? lien->fonction : 0;
    // No step in this block answers false. When none of them accepts, être continues through the
    // general tests below, such as the one on node category.
    if (EstLexie(n, lexie::etre)) {
        if (n->DonneCategorie() == 477 || (parent != nullptr && parent->DonneCategorie() == 477)) return true;
        if (EstLexie(n->DonneFilsDeFonction(fonction::sujet), lexie::cePronomSujet) &&
            !n->FonctionsFilsParmi(nullptr, nullptr, false, fonction::sujet, 129, 187, 24, 219))
            return true;
        if (n->UnFilsSatisfaitCode(&FilsExigeAccord)) return true;
        // Equality, not a bit test: a mode mask of 3 or a person mask of 6 is refused because the
        // form is still ambiguous.
        if (n->DonneModes() == 2 && n->DonnePersonnes() == 4 &&
            ((n->EstEnDebutDePhrase() && !n->ADrapeauCoocs(4)) ||
             (fonction == 87 && EstLexie185SubjonctifAvecSujetDemonstratif122(lien->noeud))))
            return true;
        SArbre* f95 = n->DonneFilsDeFonction(95);
        if (f95 != nullptr && f95->DonneCategorie() == 154 && EstVerbeLexie185OuEnChaine154_285_1056(n)) return true;
        if (n->EstCoordinationDeSorte8() && n->DonneModes() == 16) return true;
    }
    if (EstLexie(n, lexie::aller)) {
        if (n->EstFormeComposee() && (n->DonneModes() == 4 || n->DonneTemps() == 4)) return true;
        const Mot* f66 = Noyau(n->DonneFilsDeFonction(66));
        if (f66 != nullptr && f66->ANiveau1A4()) return true;
        // The verb test is needed because `n` may also be a node of category 208, for which no
        // effective subject is asked here.
        if (n->EstVerbe() && EstCategorie(DonneSujetEffectif(lien), 119)) return true;
    }
    // This step is final both ways. With time, mode and person masks that include bit 1, number 1
    // gives false, while number 3 gives true since it is not exactly 1.
    if (EstLexie(n, 646) && n->ADrapeauCoocs(2))
        return !((n->DonneTemps() & 1) != 0 && (n->DonneModes() & 1) != 0 && n->DonneNombre() == 1 &&
                 (n->DonnePersonnes() & 1) != 0);
    const uint16_t categorie = n->DonneCategorie();
    if (categorie == 283 || categorie == 284 || categorie == 342) return true;
    if (n->DonneModes() == 16 && SujetInfinitifAccorde(lien)) return true;
    if (fonction == fonction::elementIncident && EstLexie613Ou820ImperatifPremierPluriel(n)) return true;
    if (categorie == 276 || categorie == 68) return !n->FonctionsFilsParmi(nullptr, nullptr, false, 262, 263, 159, 160);
    return false;
}

bool DonneSupportAccord(SArbre* gouverneur, const MaillonParcours* lien, SArbre* noeud, SArbre** support, bool tolerant)
{
    if (gouverneur == nullptr || noeud == nullptr || support == nullptr) return false;
    SArbre* f65 = gouverneur->DonneFilsGaucheDeFonction(65);
    // Both refusals up to the clearing of `support` leave the caller's pointer as it was, so the
    // caller should initialise it.
    if (EstLexie(f65, 498) && !gouverneur->UnFilsGaucheSatisfait(&NoyauEstPronomPersonnel146)) return false;
    if (noeud->DonneCategorie() == 250 && Apres<&MotEstAdjectif51HorsTraits1223a1227>(noeud)) return false;
    *support = nullptr;
    // Only the first complement found counts: a direct object that fails the tests below does not
    // give way to one under 271 or to an attribute.
    SArbre* c = gouverneur->DonneFilsDeFonction(fonction::objetDirect);
    if (c == nullptr) c = gouverneur->DonneFilsDeFonction(271);
    if (c == nullptr) c = gouverneur->DonneFilsDeFonction(fonction::attributDuSujet);
    if (c == nullptr) {
        // A true answer can thus come with a null support, so a tolerant caller must test the
        // pointer as well as the result.
        if (tolerant) return true;
    } else if (SArbre::Precede(c, gouverneur) && SupportParComplementAvant(c, lien, noeud, support)) {
        return true;
    }
    // From here on the support can only be the subject, and that is open only to a node carrying
    // this mark.
    if ((noeud->DonneMarques() & 0x20000) == 0) return false;
    // The link allows the subject to be worked out from the context, for instance for an
    // infinitive; without it only an explicit subject child can be found.
    SArbre* s = lien != nullptr ? DonneSujetEffectif(lien) : gouverneur->DonneFilsDeFonction(fonction::sujet);
    if (s == nullptr) return tolerant;
    if (!AMarque(s, 0x80)) return false;
    // A subject of these kinds needs no determiner, whereas any other must have one carrying mark
    // 0x80 as well.
    if (EstCategorie(s, 131) || EstCategorie(s, 132) || EstLexie(s, 944)) {
        *support = s;
        return true;
    }
    if (!AMarque(s->DonneFilsGaucheDeFonction(fonction::determinant), 0x80)) return false;
    *support = s;
    return true;
}
