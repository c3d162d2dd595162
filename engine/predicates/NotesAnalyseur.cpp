/*
 * Turns one attachment (head, dependant, function) into bits on the current candidate and leaves
 * the two nodes unassigned. The two note functions test the nodes and the function, never the bits
 * already noted, and write only with OR, so they can run in either order and a repeated call adds
 * nothing. The last function is the exception: it reads the candidate's category before it writes
 * it, so its first effective call decides.
 */
#include "engine/predicates/NotesAnalyseur.h"

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsAnalyseur.h"
#include "engine/predicates/NoeudsEnPlusieursEtapes.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The six words of the candidate by their numbers here: 1 marquesAAjouter,
// 2 marquesEtatAAjouter, 3 marquesARetirer, 4 marquesEtatARetirer,
// 5 blocageTransmission, 6 blocageTransmissionEtat.

using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Parmi;

namespace {

// The head starts before the dependant.
bool Avant(SArbre* tete, SArbre* noeud)
{
    // Strict comparison: starts 3 and 5 give true, but two nodes that both start at 3 give false
    // and count as not "after the head".
    return tete->DonneDebut() < noeud->DonneDebut();
}

}  // namespace

// The steps pile up: one call can set bits in several words. Steps 5-6 sit behind an early return,
// so a step meant for non-verbal dependants has to go above it.
void NoteFonctionsPresentes(SArbre* tete, SArbre* noeud, uint16_t fonction)
{
    if (tete == nullptr || noeud == nullptr) return;
    CandidatArbre* c = DonneCandidatCourant();
    // 1.
    if (EstCategorie211_212_51_130_12(fonction)) {
        // The masks cover the single bits of the later steps: 0x80, 0x800 and 0x10000 here, 0x200,
        // 0x4000000 and 0x8000000 in the second word. Bits 32 and 34 are also set, so the first
        // word must be wider than 32 bits.
        c->blocageTransmission |= 0x5000F0A80;
        c->blocageTransmissionEtat |= 0xC000280;
    }
    // 2.
    const bool fonction203 = Parmi(fonction, {203, 264, 282});
    if (fonction == fonction::pointDeComparaison || fonction == 85) c->blocageTransmission |= 0x80;
    if (fonction203) c->blocageTransmissionEtat |= 0x200;
    // 3. A verbal head.
    if (tete->EstVerbe()) {
        if (tete->AMarque(0x800) && ArbreAMarque14OuFilsGaucheMarque11(tete)) c->blocageTransmission |= 0x800;
        if (tete->AMarque(0x10000) && tete->UnFilsGaucheSatisfait(&EstMarque16)) c->blocageTransmission |= 0x10000;
        // Step 2 has already blocked the dependant's 0x200 for these functions; this removes the
        // head's own, so the mark is dropped on both sides.
        if (noeud->AMarqueEtat(0x200) && fonction203) c->marquesEtatARetirer |= 0x200;
    }
    // 4. An adjective head and its complement.
    if (EstCategorie(tete, 51) && tete->AMarque(0x80)) {
        SArbre* p = FilsDroit(tete, 82);
        // Child 83 is consulted only when there is no right child 82; a right child 82 without
        // mark 0x80 ends the step without looking at 83.
        if (p == nullptr) p = Fils(tete, 83);
        if (p != nullptr && p->AMarque(0x80) && !p->EstVerbe() && fonction != fonction::attributDuSujet &&
            fonction != 46)
            c->blocageTransmission |= 0x80;
    }
    // 5-6. A verbal dependant with a circumstantial complement.
    if (!noeud->EstVerbe() || !FonctionVerbaleAttendue(tete, fonction)) return;
    if (tete->AMarqueEtat(0x4000000)) {
        // Read only after the call has returned true.
        bool plus = false;
        if (AComplementCirconstancielOuPlus(noeud, &plus)) {
            c->blocageTransmissionEtat |= 0x4000000;
            if (plus) c->marquesAAjouter |= 0x20000000000;
        }
    }
    // Independent of the test above: a head carrying 0xC000000 can have both marks blocked in one
    // call.
    if (tete->AMarqueEtat(0x8000000) && AComplementCirconstanciel(noeud)) c->blocageTransmissionEtat |= 0x8000000;
}

// Steps 1 to 6 are independent of one another. Step 7 comes last because it returns at once for a
// head without mark 0x1000; a step placed after it would be skipped for those heads.
void NotePresenceDependant(SArbre* tete, SArbre* noeud, uint16_t fonction)
{
    if (tete == nullptr || noeud == nullptr) return;
    CandidatArbre* c = DonneCandidatCourant();
    const bool avant = Avant(tete, noeud);
    const uint16_t categorie = noeud->DonneCategorie();
    // 1. A dependant after the head, other than a comma juxtaposition.
    if (avant && !noeud->EstCoordinationDeSorte1()) c->marquesARetirer |= 0x100000000;
    // 2. A comma.
    if (fonction == 294 || (fonction == fonction::coordonnant && categorie == 184)) c->marquesEtatARetirer |= 0x80;
    // 3.
    if (fonction == 80 && EstCategorie(tete, 65)) c->marquesARetirer |= 0x800;
    // 4. Second mark 0x100 of the head met by a dependant after it (125 only
    // at the end of the sentence, never 134), punctuation aside.
    if (tete->AMarqueEtat(0x100) && avant && fonction != fonction::elementIncident &&
        (fonction != 125 || noeud->FinitLaPhrase()) &&
        !((categorie >= 177 && categorie <= 180) || Parmi(categorie, {184, 187, 189})))
        c->marquesEtatARetirer |= 0x100;
    // 5.
    if (tete->AMarqueEtat(0x40000) && avant && fonction == fonction::objetDirect &&
        EstCategorieDeClasse(categorie, 633))
        c->marquesEtatARetirer |= 0x40000;
    // 6.
    if (EstLexie(noeud, lexie::sans) && tete->AMarque(0x80)) c->marquesARetirer |= 0x80;
    // 7. First mark 0x1000 of the head.
    if (!tete->AMarque(0x1000)) return;
    // This branch needs function 271 and the other needs 57, so no dependant qualifies for both. A
    // 271 dependant that fails the inner test leaves the mark in place.
    if (tete->EstVerbe() && EstLexie(tete, lexie::falloir) &&
        NoyauEstLexie200Masculin(FilsDroit(tete, fonction::sujet)) && FilsGauche(tete, 52) != nullptr &&
        fonction == 271) {
        // The mood must be the infinitive alone: 16 passes, while a mask of 17 (16 with bit 1)
        // does not.
        if (categorie == 469 || (noeud->EstVerbe() && noeud->DonneModes() == 16)) c->marquesARetirer |= 0x1000;
    } else if (fonction == 57 && ConcordanceDesPropositions(tete, noeud, false)) {
        c->marquesARetirer |= 0x1000;
    }
}

bool FixeCategorieAttendue(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    CandidatArbre* c = DonneCandidatCourant();
    // 34 acts as "still open". A category already set is kept and the answer is still true, so the
    // return value does not tell whether anything changed.
    if (c->categorie == 34) c->categorie = noeud->DonneCategorie();
    return true;
}
