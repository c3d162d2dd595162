/*
 * Decides whether a candidate reading of neighbouring nodes holds together, and adjusts candidate
 * weights or raises a detection where a test calls for it. The tests on two nodes refuse missing
 * input first, then narrow by position and category, and compare bit masks of mood, tense, gender
 * or number last. Where a head word alone is too strict, a shared template also tries the other
 * readings over the same span. Nothing is kept here between calls; the effects go through the
 * weighing functions and the node's own detection.
 */
#include "engine/predicates/NoeudsEnPlusieursEtapes.h"

#include <cstdint>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

namespace {

constexpr uint16_t kCategorieProposition = 469;
constexpr uint16_t kModeIndicatif = 1;
constexpr uint16_t kModeSubjonctif = 2;
constexpr uint16_t kModeConditionnel = 4;
constexpr uint16_t kTempsImparfait = 2;
constexpr uint16_t kTempsPasseSimple = 8;

// The head word, or another reading over the node's span, passes.
template <bool (*Predicat)(const Mot*)>
bool NoyauOuAutreEtendue(SArbre* noeud)
{
    // The head word is tried first, and the other readings are consulted only when it fails.
    return noeud != nullptr && noeud->DonneNoyau() != nullptr &&
           (Predicat(noeud->DonneNoyau()) || lectures_noeud::AutreEtendue<Predicat>(noeud));
}

// The moods of the two verbs agree (the mood masks d of A's verb, e of B's).
bool ModesConcordants(SArbre* a, SArbre* b, uint16_t d, uint16_t e)
{
    // Equality, not a bit test: a verb whose mask holds several moods, such as 6 (subjunctive and
    // conditional), matches neither case and fails.
    if (d == kModeConditionnel) return e == kModeConditionnel || (e == kModeSubjonctif && b->DonneTemps() == 2);
    if (d == kModeSubjonctif) return a->DonneTemps() == 2 && e == kModeConditionnel;
    return false;
}

// Two masks disagree when both are known and share no bit.
bool Discordants(uint16_t a, uint16_t b)
{
    // Masks 1 and 2 disagree; 3 and 2 share bit 2 and agree; 0 and 2 agree because one side is
    // unknown.
    return a != 0 && b != 0 && (a & b) == 0;
}

}  // namespace

bool ConcordanceDesPropositions(SArbre* a, SArbre* b, bool applique)
{
    if (a == nullptr || b == nullptr || a->DonneNoyau() == nullptr || b->DonneNoyau() == nullptr) return false;
    if (b->DonneCategorie() != kCategorieProposition || !a->EstEnDebutDePhrase() || !b->EstEnFinDePhrase() ||
        !a->AFilsDeFonction(fonction::sujet, nullptr) || !EstIndicatifSubjonctifOuConditionnel(a) ||
        !EstIndicatifSubjonctifOuConditionnel(b))
        return false;
    SArbre* va = a->DonneNoeudVerbal();
    SArbre* vb = b->DonneNoeudVerbal();
    if (va == nullptr || vb == nullptr) return false;
    const uint16_t d = va->DonneModes();
    const uint16_t ta = va->DonneTemps();
    const uint16_t tb = vb->DonneTemps();
    const bool imparfaitPuisPasseSimple = ta == kTempsImparfait && tb == kTempsPasseSimple;
    // With an indicative A, tenses 2 and 2 share a bit and pass, and 2 then 8 passes as the named
    // exception. 8 then 2 does not: it falls through to ModesConcordants, which has no case for
    // the indicative and fails.
    if (((d & kModeIndicatif) == 0 || ((ta & tb) == 0 && !imparfaitPuisPasseSimple)) &&
        !ModesConcordants(a, b, d, vb->DonneModes()))
        return false;
    const bool coordination = b->EstCoordination();
    // This refusal must stay ahead of the first weighing, so that a coordination of another kind
    // leaves the candidate untouched.
    if (coordination && !b->EstCoordinationDeSorte4()) return false;
    PondereCandidat(85, applique);
    if (coordination) PondereCandidat(75, applique);
    if (b->DonneCategorie() == kCategorieProposition) {
        // The earlier weighings are already done here, so with `applique` set a false answer can
        // still follow a change of weight.
        if (a->DernierNoeudSatisfait(&NoyauEstLexie1112)) return false;
        PondereCandidat(75, applique);
    }
    return true;
}

void SignaleContexteNegatifAttendu(SArbre* noeud, const MaillonParcours* maillon)
{
    // The walk ends at the link without a parent; a null chain leaves `racine` null and skips the
    // weighing.
    const MaillonParcours* racine = maillon;
    while (racine != nullptr && racine->parent != nullptr) racine = racine->parent;
    if (racine != nullptr && racine->noeud != nullptr) {
        const typCadreNoeud cadre{nullptr, racine->noeud, racine->fonction, racine->drapeaux};
        AppliquePourcentagePoidsDernierNoeud(nullptr, &cadre, 80);
    }
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return;
    // The setting silences only the message: the root's weight has been scaled by this point, even
    // when `noeud` is null.
    if (DonneReglagesPredicats().tolerances.tolereNeManquant != 0) return;
    typContexte contexte;
    contexte.AjouteTexte("Cette expression s’utilise habituellement dans un contexte négatif (avec un \vGne\vg)."_mr);
    noeud->SignaleDetection(26, 2, 87, &contexte, 532, 1, 0);
}

bool DeterminantPronomDiscordantApresLexie252(SArbre* a, SArbre* b)
{
    if (a == nullptr || b == nullptr || a->DonneNoyau() == nullptr || b->DonneNoyau() == nullptr) return false;
    if (!SArbre::Precede(a, b) || !NoyauOuAutreEtendue<&MotEstLexie252Ou212>(a) ||
        !NoyauOuAutreEtendue<&MotFormeConjugueeSinonPluriel3HorsFutur>(b))
        return false;
    SArbre* c = b->DonneFilsGaucheDeFonction(fonction::determinant);
    if (c == nullptr || !NoyauOuAutreEtendue<&MotEstPronomPersonnel148>(c)) return false;
    const Mot* forme = b->DonneNoyau();
    return Discordants(c->DonneGenre(), forme->DonneGenreInitial()) ||
           Discordants(c->DonneNombre(), forme->DonneNombreInitial());
}

bool EstAdjectif2529OuLexie287EnFin(SArbre* a, SArbre* b)
{
    if (a == nullptr || a->DonneNoyau() == nullptr || !SansMarques18F00000(b)) return false;
    if (a->DernierNoeudSatisfait(&EstAdjectifTrait2529DeValeur128) || a->DernierNoeudSatisfait(&NoyauEstLexie287))
        return true;
    // The first tests look at A's last descendant; this one looks at readings over A's whole span,
    // and only when no right child extends it.
    if (a->DonneCategorie() == 208 && a->SansFilsDroit(false))
        return lectures_noeud::AutreEtendue<&MotEstAdjectifHorsTraitsATrait2529Valeur128>(a);
    return false;
}
