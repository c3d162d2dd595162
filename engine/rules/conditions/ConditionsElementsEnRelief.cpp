// The conditions of an element set in relief before its verb (function
// 129) and their common body.
//
// The operations under their names here: SArbre::ARelationCooc is
// SArbre::ADrapeauCoocs; EstCoordinationSorte1OuMarque1000000
// EstCoordinationGenre1OuMarque24; DeterminantsCompatibles (with both
// determiners) DeterminantsDeMemeQuantite; NoyauEstNomPropre68ATrait1218
// EstNomPropre68Trait1218; EstMiseEnEvidencePossible
// EstPronom129OuNomSansDeterminant; VerifieComplementMisEnEvidence
// PondereNomQuantifiable129; EstNomTrait1204Ou1367AvecComplements
// EstTrait1204Ou1367AvecComplements138_137_110 (commas not skipped);
// EstFilsMemeDebutPronom EstFilsMemeDebutInterrogatif;
// SArbre::EstPremierConjointEvalue SArbre::EstPremierElement;
// SArbre::NAPasDeDependantDroit SansFilsDroit(false);
// Analyseur::mesRelationsCoocPaire the pair's cooccurrence kinds.

#include "engine/rules/conditions/ConditionsElementsEnRelief.h"

#include <cstdint>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/conditions/ComplementsIntroduits57.h"
#include "engine/rules/conditions/ComplementsSelonDecisions.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/predicates/CoocsAttendues.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace notation_conditions;
using namespace outils_noeud;

namespace {

// Yields 0 when there is no head word, so a comparison with a real category then fails instead of
// dereferencing null. Callers below pass nodes that may be absent, such as a missing determiner or
// last node.
uint16_t CategorieMot(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr ? m->DonneCategorie() : 0;
}

// The position of an element set in relief: only the absence of a right
// child 39 is stated for this test; its further tests are not and exclude
// nothing.
bool VerifiePositionMiseEnEvidence(SArbre* autre, SArbre* /*tete*/)
{
    return autre->DonneFilsDroitDeFonction(39) == nullptr;
}

// Fits EstApposable to the callback SatisfaitAvec expects. The head travels as an integer value,
// so the caller must pass a cast SArbre pointer, as ConditionMiseEnEvidence514 does.
bool EstApposableAvec(SArbre* noeud, ValeurArbre tete)
{
    return EstApposable(noeud, reinterpret_cast<SArbre*>(tete));
}

// The argument exists for the callback signature alone; the 1 its caller passes has no effect.
bool EstNomTrait1204Ou1367AvecComplements(SArbre* noeud, ValeurArbre /*argument*/)
{
    return EstTrait1204Ou1367AvecComplements138_137_110(noeud, false);
}

// Reorders the callback's arguments for the test. The parent node is dropped because the caller
// passes that same head again as the value.
bool FilsMemeDebutPronom(SArbre* /*noeud*/, SArbre* fils, uint16_t fonction, ValeurArbre tete)
{
    return EstFilsMemeDebutInterrogatif(fils, tete, fonction);
}

// Step 2: the element against the verb's subject. False refuses.
bool AccepteSelonSujet(SArbre* s, SArbre* autre)
{
    // A bare subject of lexeme 217 refuses at once; coordinated or with a significant child, it
    // goes on to the tests below.
    if (EstLexie(s, 217) && !s->EstCoordination() && s->SansFilsSignificatif(false)) return false;
    // q is the node whose position is compared with the element: the subject itself, or its first
    // conjunct when a coordination supplies one.
    SArbre* q = s;
    bool coordination = false;
    if (s->EstCoordinationDeSorte4() || s->EstCoordinationDeSorte8() || s->EstCoordinationDeSorte1()) {
        if (Coordonnant* c = CommeCoordination(s)) {
            if (EstCoordinationGenre1OuMarque24(autre)) return false;
            coordination = true;
            if (SArbre* premier = c->DonnePremierCoordonne()) q = premier;
        }
    }
    // Weights and refusals below concern a 514 element and a 511 subject, both headed by a word of
    // category 45 and meeting the position test. Any other pair is accepted with no weight.
    if (autre->DonneCategorie() == 514 && CategorieMot(autre) == 45 && s->DonneCategorie() == 511 &&
        CategorieMot(s) == 45 && FinitOuCommence(autre, q)) {
        SArbre* detAutre = autre->DonneFilsGaucheDeFonction(fonction::determinant);
        SArbre* detSujet = s->DonneFilsGaucheDeFonction(fonction::determinant);
        // Equivalent determiners refuse under a coordinated subject or when the element's
        // determiner is of category 6, and otherwise cost a weight of 85. Determiners that differ
        // do not refuse: they bring the 85 just when the subject is coordinated, both determiners
        // exist and they agree in quantity.
        if (OntDeterminantsEquivalents(autre, s)) {
            if (coordination || CategorieMot(detAutre) == 6) return false;
            PondereCandidat(85, true);
        } else {
            PondereCandidat(85, coordination && detAutre != nullptr && detSujet != nullptr &&
                                    DeterminantsDeMemeQuantite(autre, s, detAutre, detSujet));
        }
    }
    return true;
}

}  // namespace

// Common body that the four conditions below run after their own tests. Weights are written along
// the way, so a refusal can come after some are already set; a caller wanting the answer alone
// must save and restore the candidate state.
bool VerifieMiseEnEvidence(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyaux(tete, autre)) return false;
    if (AMarque(autre, 0x800)) return false;
    SArbre* s = tete->DonneFilsDeFonction(fonction::sujet);
    if (s != nullptr && !AccepteSelonSujet(s, autre)) return false;
    if (!ADependant10OuParticipeCoordonne536(tete)) return false;
    if (tete->DonneFilsGaucheDeFonction(39) != nullptr || tete->DonneFilsGaucheDeFonction(139) != nullptr) return false;
    // An element with this mark is refused if the search back finds a verb, auxiliary or
    // participle. Failing that, a conjunction 154 found before it brings a weight of 30.
    if (AMarque(autre, 0x4000000)) {
        if (autre->ChercheMotPrecedent(&Rappel<MotEstVerbeOuAuxiliaire206OuParticipe>, nullptr) != nullptr)
            return false;
        PondereCandidat(30, autre->ChercheMotPrecedent(&Rappel<MotEstConjonction154>, nullptr) != nullptr);
    }
    // Without mark 0x100000 the head must justify the construction in one of three ways: a subject
    // that is neither a verb nor of category 127; no subject but cooccurrence flag 1 and mark
    // 0x1000; or neither subject nor flag, with no right child, no auxiliary and a pronoun 113 or
    // 122 found after it. The mark waives all three.
    if (!AMarque(autre, 0x100000)) {
        if (s != nullptr) {
            if (s->EstVerbe() || s->DonneCategorie() == 127) return false;
        } else if (tete->ADrapeauCoocs(1)) {
            if (!AMarque(tete, 0x1000)) return false;
        } else if (!tete->SansFilsDroit(false) || tete->DonneAuxiliaire() != nullptr ||
                   tete->ChercheMotSuivant(&Rappel<MotEstPronom113Ou122>, nullptr) == nullptr) {
            return false;
        }
    }
    // The two weights add up for an unmarked element: 70 and then 50. With mark 0x100000 it gets
    // the 70 alone.
    if (tete->DonneFilsGaucheDeFonction(65) != nullptr) {
        PondereCandidat(70, true);
        PondereCandidat(50, !AMarque(autre, 0x100000));
    }
    PondereCandidat(30, CooccurrencesPaire() != 0);
    // Looks for a subject on the left, unlike s above, so a head whose subject stands on its right
    // can still enter here.
    if (NoyauATraitParmi1272_1277_1278_1279_2057(tete) && (tete->DonneModes() & 7) != 0 &&
        tete->DonneFilsGaucheDeFonction(fonction::sujet) == nullptr) {
        SArbre* l = autre->DonneDernierNoeud();
        SArbre* premier = tete->DonnePremierNoeud();
        const uint16_t cl = CategorieMot(l);
        const uint16_t cp = CategorieMot(premier);
        // The 75 is withheld in one case: the element's last node has a head of category 184 or
        // 176, does not immediately precede the head, and the head does not begin with another
        // node of category 108 or 149. For example, a last node of 184 set apart from a head that
        // is its own first node gets no weight.
        PondereCandidat(75, l == nullptr || (cl != 184 && cl != 176) || l->EstImmediatementAvant(tete) ||
                                (premier != nullptr && premier != tete && (cp == 108 || cp == 149)));
    }
    // From here on position changes the weight but no longer refuses: none at sentence start, 90
    // after a boundary, and elsewhere 80 with mark 0x200000 or 50 without it.
    if (EstEnDebutOuPrecedeDeFrontiere(autre, true)) {
        PondereCandidat(90, !autre->EstEnDebutDePhrase());
        return true;
    }
    PondereCandidat(AMarque(autre, 0x200000) ? 80 : 50, true);
    return true;
}

bool ConditionMiseEnEvidence514(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyaux(tete, autre)) return false;
    if (!EstPronom129OuNomSansDeterminant(autre, tete) || !VerifiePositionMiseEnEvidence(autre, tete)) return false;
    // These exclusions are for a simple element or a coordination at its first element; a
    // coordination further on skips them.
    if (!autre->EstCoordination() || autre->EstPremierElement()) {
        if (autre->SatisfaitAvec(&EstApposableAvec, reinterpret_cast<ValeurArbre>(tete)) ||
            autre->Satisfait(&EstGroupeDeQuantiteNoeud) ||
            autre->SatisfaitAvec(&EstNomTrait1204Ou1367AvecComplements, 1))
            return false;
    }
    if (!VerifieMiseEnEvidence(tete, autre)) return false;
    // The common body accepts an element in any position, merely weighting it, so this condition
    // adds its own demand: between commas, at the start or after a boundary. The boundary test
    // takes false here where the body passes true.
    return autre->EstDetache() || EstEnDebutOuPrecedeDeFrontiere(autre, false);
}

bool ConditionMiseEnEvidence633(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyaux(tete, autre)) return false;
    if (!EstPronom129OuNomSansDeterminant(autre, tete)) return false;
    if (autre->DonneFilsDroitDeFonction(fonction::elementIncident) != nullptr || EstGroupeDeQuantite(autre, false) ||
        EstNomPropre68Trait1218(autre))
        return false;
    // Refuses when proper nouns of category 68 meet, one ending the element and one opening the
    // head's group.
    if (autre->DernierNoeudSatisfait(&EstNomPropre68) && tete->PremierNoeudSatisfait(&EstNomPropre68)) return false;
    if (AMarque(tete, 0x10000 | 0x800) &&
        tete->UnFilsGaucheSatisfaitFonction(&FilsMemeDebutPronom, reinterpret_cast<ValeurArbre>(tete)))
        return false;
    // ma is read below without a null test, relying on the AvecNoyaux check that opens the
    // function.
    const Mot* ma = autre->DonneNoyau();
    if (autre->ChercheMotPrecedent(&Rappel<MotEstConjonction154>, nullptr) != nullptr || ma->EstLexie(960) ||
        AutreLecture<&MotEstLexie234OuVariantes>(autre) || EstLexie(autre->DonneFilsDroitDeFonction(137), 659))
        return false;
    SArbre* sujet = tete->DonneFilsGaucheDeFonction(fonction::sujet);
    if (autre->DonneCategorie() == 511) {
        SArbre* f85 = autre->DonneFilsDroitDeFonction(85);
        // A right child 85 of category 407, or mark 0x200000 on the subject, spares the element
        // this refusal. Otherwise a subject whose determiner is of category 255 or plural refuses
        // it when the position test holds.
        if ((f85 == nullptr || f85->DonneCategorie() != 407) && sujet != nullptr && !AMarque(sujet, 0x200000)) {
            SArbre* det = sujet->DonneFilsGaucheDeFonction(fonction::determinant);
            if (det != nullptr && EstCategorie255OuDeterminantPluriel(det, true) && FinitOuCommence(autre, sujet))
                return false;
        }
    }
    if (sujet != nullptr && sujet->DonneCategorie() == 122 && FinitOuCommence(autre, sujet)) {
        SArbre* aux = tete->DonneAuxiliaire();
        // The lexeme test on the auxiliary must stay first, since the head may have none and its
        // persons are read next.
        if (EstLexie(aux, lexie::etre) && (autre->DonnePersonnes() & 4) != 0 &&
            ((aux->DonnePersonnes() & 4) != 0 || AuxiliaireLexie185ModeTemps(aux)))
            return false;
    }
    if (DependantPresentatifEnTete(autre, tete) || !VerifiePositionMiseEnEvidence(autre, tete)) return false;
    return VerifieMiseEnEvidence(tete, autre);
}

bool ConditionMiseEnEvidenceVerbale(SArbre* tete, SArbre* autre)
{
    if (ConditionMiseEnEvidenceVerbaleRefuseDEmblee(tete, autre)) return false;
    // Equality, not a bit test: a verb whose reading combines 16 with other moods skips this
    // block.
    if (autre->DonneModes() == 16) {
        // Away from the sentence start, such an infinitive must follow a boundary, under a head
        // whose subject is lexeme 115, 118 or 119. It then takes 80 here and, if accepted, 90 more
        // from the common body's position step.
        if (autre->DonneNoyau()->ANiveau1A4() && !autre->EstEnDebutDePhrase()) {
            SArbre* s = tete->DonneFilsDeFonction(fonction::sujet);
            if (!EstEnDebutOuPrecedeDeFrontiere(autre, true) || s == nullptr || !NoyauEstLexie115Ou118Ou119(s))
                return false;
            PondereCandidat(80, true);
        }
        if (AMarque(autre, 0x800) && !autre->EstDetache()) return false;
    }
    if (!VerifieMiseEnEvidence(tete, autre)) return false;
    // Checked last, so the element's own complements can still refuse after the common body has
    // accepted and weighted it.
    return ComplementsSatisfaitsNoeud(autre);
}

bool ConditionMiseEnEvidence634(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyaux(tete, autre)) return false;
    if (!PondereNomQuantifiable129(autre)) return false;
    // Adds to the weights of the common body: an unmarked element under a head with a left child
    // 65 gets this 50, then 70 and another 50 there.
    PondereCandidat(50, !AMarque(autre, 0x100000));
    return VerifieMiseEnEvidence(tete, autre);
}
