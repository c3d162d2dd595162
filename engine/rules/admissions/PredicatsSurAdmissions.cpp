/*
 * Two conditions that combine tests on a node's head word with tests on the readings that follow
 * the node. The first can also lower the weight of the current candidate on its way; the second
 * only answers.
 */
#include "engine/rules/admissions/PredicatsSurAdmissions.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/Mot.h"

// The sentence's flag byte is Analyseur::DonneDrapeauPhrase (0 off the
// analysis workers); "the other node starts before the node" compares their
// first tokens.

bool EstLexie696NumeralOuSemantique1664(SArbre* noeud, SArbre* autre, bool pondere)
{
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (mot == nullptr || autre == nullptr) return false;
    // The weighting does not touch the answer, which is worked out below in the same way with or
    // without it. It does take effect even when the answer turns out false.
    if (pondere) {
        const Analyseur* analyseur = DonneAnalyseurCourant();
        // Without a current analyser the condition is false. When this weight and one of those
        // below both apply, they multiply: 100 falls to 75, then to 45.
        PondereCandidat(75, analyseur != nullptr && (analyseur->DonneDrapeauPhrase() & 0x40) != 0);
        if (NoyauEstLexie696AvecDeterminantNumeral(noeud, false, true, false, false)) {
            // The evidence is sought on the side away from a preceding node: if the other node
            // comes first, the readings after this node are examined; otherwise, equal starts
            // included, the left edge of the other node is.
            if (autre->DonneDebut() < noeud->DonneDebut())
                PondereCandidat(60, lectures_noeud::Apres<&MotATrait993Ou1056Ou1033>(noeud));
            else
                PondereCandidat(60, autre->BordGaucheSatisfait(&EstComplement156OuNoeud323Trait993_1056_1033));
        }
    }
    if (!mot->ATraitSemantique(1664)) return false;
    if (noeud->DonneCategorie() == 45) return true;
    // Other categories need a node standing alone, so that the reading after it directly follows
    // its word.
    return noeud->SansFilsSignificatif(false) && lectures_noeud::Apres<&MotEstLexie166AvantCardinal8Ou15>(noeud);
}

namespace {

bool MotEstExpressionAdverbiale38(const Mot* mot)
{
    return mot->EstCategorie(38, false) && MotSansAutreLectureCompatible(mot);
}

}  // namespace

bool EstTrait375NeutreSuivi(SArbre* noeud, SArbre* /*autre*/)
{
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    // The trait must be present with a byte of exactly 128; any other weight is refused.
    if (mot == nullptr || !mot->ATrait(375) || OctetTraitMot(mot, 375) != 128 || !noeud->SansFilsSignificatif(false))
        return false;
    // The plain adverb is tried first, and the adverbial phrase is looked for only when that
    // fails.
    return lectures_noeud::Apres<&MotEstAdverbeSimpleSansAutresLectures>(noeud) ||
           lectures_noeud::Apres<&MotEstExpressionAdverbiale38>(noeud);
}
