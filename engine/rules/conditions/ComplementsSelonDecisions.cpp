/*
 * Judges whether one node can stand as the complement of another, and lowers the candidate's
 * weight where the pairing is doubtful. ExclutComplementTrait1344 and
 * AdmetComplementVerbeTrait1044 both lead into AdmetComplementInfinitif59, the second with its two
 * nodes swapped; the other tests stand alone. Weights are factors applied as the steps run, and
 * nothing here takes one back when a later step refuses, so the order of refusals and weights
 * matters. CooccurrencesPaire is given no node: it answers for the pair under examination, which
 * must be the one passed in.
 */
#include "engine/rules/conditions/ComplementsSelonDecisions.h"

#include <cstdint>

#include "engine/parse/Analyseur.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/ConditionsAdverbes.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/ComplementsVerbe.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: "b precedes a" is
// SArbre::Precede(b, a), SArbre::EstEntreVirgules SArbre::EstDetache, the
// node's cooccurrence flags SArbre::ADrapeauCoocs, the edge searches with
// another node SArbre::BordGaucheSatisfaitAvecNoeud and, with a byte,
// SArbre::BordGaucheSatisfaitAvecNoeudEtCode; the pair's cooccurrence
// kinds Analyseur::DonneSortesSatisfaites (bit k for kind k, bit 6 for
// kinds 6, 12 and 13; word 1 the lexicalised ones).

using notation_conditions::CooccurrencesPaire;

namespace {

using lectures_noeud::Apres;
using lectures_noeud::Avant;

constexpr uint16_t kBit3 = 1u << 3;
constexpr uint16_t kBit6 = 1u << 6;

// Folds a missing node and a node without a head word into one null, so that the result of a child
// search can be passed straight in and tested once.
Mot* Noyau(SArbre* noeud)
{
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

bool UnSens(const Mot* mot, uint16_t trait)
{
    return mot->ATraitSemantiqueQualifie(trait, 0);
}

// Another reading of the head word (over its token) passes the word test.
template <bool (*Predicat)(const Mot*)>
bool AutreLecture(SArbre* noeud)
{
    return noeud->AAutreLecture(&lectures_noeud::SurMot<Predicat>, nullptr);
}

// EstAdjectifAdmisParNoeud as an edge callback, the option clear.
bool EstAdjectifAdmisParNoeudCode(SArbre* noeud, SArbre* autre, uint8_t /*octet*/)
{
    return EstAdjectifAdmisParNoeud(noeud, autre, false);
}

}  // namespace

bool NomAccordeAvecDependant(SArbre* noeud, SArbre* dependant)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || dependant == nullptr || !mot->EstCategorie(45)) return false;
    if (!noeud->SansFilsDroit(false) && !noeud->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 137, 85, 43, 36))
        return false;
    // Trait 1862 hands over the whole answer: the category and agreement steps below are then not
    // consulted.
    if (mot->ATraitSemantique(1862)) return EstComplementDeNomAdmis(noeud, dependant, true);
    const uint16_t c = dependant->DonneCategorie();
    // Must come before the masks: these two categories pass even when the genders or numbers have
    // no bit in common.
    if (c == 455 || c == 456) return true;
    // An ambiguous form agrees as soon as one value is shared: masks 3 and 2 share bit 2 and pass,
    // 1 and 2 share none. An empty mask agrees with nothing.
    return (noeud->DonneGenre() & dependant->DonneGenre()) != 0 &&
           (noeud->DonneNombre() & dependant->DonneNombre()) != 0;
}

// The refusals depend on which node comes first; the steps after the two branches serve both
// orders. A clear `pondere` does not mean that no weight is set: it skips only the chained-adverbs
// refusal and the last two weights, and the others are applied regardless.
bool AdmetComplementInfinitif59(SArbre* a, SArbre* b, bool pondere)
{
    const Mot* tete = Noyau(a);
    const Mot* mot = Noyau(b);
    if (tete == nullptr || mot == nullptr) return false;
    const bool bAvant = SArbre::Precede(b, a);
    if (tete->EstLexie(1142)) {
        if (bAvant) {
            SArbre* c24 = b->DonneFilsDroitDeFonction(24);
            const Mot* m24 = Noyau(c24);
            // m24 is non-null only when c24 is, so c24 can be read after it. Equal positions mean
            // the two touch: a head word ending at 4 before an a starting at 4.
            if (m24 != nullptr && m24->EstLexie(lexie::pas) && c24->DonneFinNoyau() == a->DonneDebut()) return false;
        }
        if (SArbre::Precede(a, b) && Avant<&MotEstLexie269>(a)) return false;
    }
    if (bAvant) {
        if (tete->ATrait(1013) && b->DernierNoeudSatisfait(&EstNoeud51SansFils)) return false;
        if (tete->EstLexie(146) && b->DernierNoeudSatisfait(&NoyauEstAdverbe35Trait1345)) return false;
        SArbre* negation = a->DonneFilsGaucheDeFonction(23);
        // The last call is put to b and the negation, not to a. The null test on the negation must
        // stay ahead of the reading of its category.
        if (b->DonneFilsGaucheDeFonction(187) != nullptr && b->DonneFilsDeFonction(24) == nullptr &&
            negation != nullptr && negation->DonneCategorie() == 21 && PondereVerbeInfinitif59(b, negation, false))
            return false;
        // Factors add up by multiplication: a pair that meets this step and the participle step
        // below ends at 0.75 x 0.85, about 64 %.
        if (EstGroupeClasse635Ou637Admis(a, b, false) && EstLexie185AvecComplement268(b)) PondereCandidat(75, true);
        if (tete->EstLexie(813)) {
            SArbre* c268 = b->DonneFilsDroitDeFonction(fonction::complementDeTemps);
            if (c268 != nullptr && c268->EstImmediatementAvant(a) && c268->DonneNoyau()->ATrait(544) &&
                SansMarques18F00000(a))
                PondereCandidat(50, true);
        }
        uint8_t adjectif = 0, participe = 0;
        if (EstTrait374Valeur128AvecTrait2658(a, b, &adjectif, &participe)) {
            // The adjective byte wins when both are set: the factor is then 70 %, not 85 %.
            if (adjectif != 0)
                PondereCandidat(70, true);
            else if (participe != 0)
                PondereCandidat(85, true);
        }
        if (tete->EstMarque278() && AutreLecture<&MotEstAdjectifSansTrait1003>(a) &&
            Avant<&MotEstNom45HorsTraits1223a1227EtLexie926>(a))
            PondereCandidat(50, true);
        if ((tete->EstLexie(907) || tete->EstLexie(lexie::non)) && SansMarques18F00000(a) && mot->ATrait(2148) &&
            b->DonneFilsDeFonction(fonction::objetDirect) == nullptr)
            return false;
    } else {
        if (AutreLecture<&MotEstLexie515>(a)) return false;
        if (pondere && b->BordGaucheSatisfaitAvecNoeud(&AdverbesSEnchainent, a, false)) return false;
        if (tete->EstLexie(763) && Avant<&MotEstLexie726ApresNombre>(a)) return false;
        if (tete->ATrait(1008) && Avant<&MotEstConjonction167OuVirguleApres>(a)) return false;
        if (tete->ATrait(1007) && Avant<&MotEstConjonction166OuVirguleApres>(a)) return false;
        if (AutreLecture<&MotEstLexie277>(b) && a->EstImmediatementAvant(b) &&
            (tete->EstLexie(lexie::non) || NoyauEstLexie206AvecValeur529(a)))
            return false;
        if (NoyauEstLexie206AvecValeur529SansMarques(a)) {
            // An equality, not a mask test: moods of exactly 16 refuse, while 17 (16 and 1) goes
            // on to the 50 % weight.
            if (b->DonneModes() == 16) return false;
            PondereCandidat(50, true);
        }
        if (tete->EstLexie(lexie::non)) {
            if (b->DonneCategorie() == 205) {
                // Asks for mark 2 on b, and a failure to get it is the refusal. No later step of
                // this function refuses, so a mark obtained here goes with a true answer, though
                // ExclutComplementTrait1344 may still exclude the pair afterwards.
                if (!AjouteMarqueSiCompatible(2, b)) return false;
            } else if (Avant<&MotEstConjonction164>(a) || !a->EstDetache()) {
                return false;
            }
        } else if (tete->ATrait(1052) &&
                   b->BordGaucheSatisfaitAvecNoeudEtCode(&EstAdjectifAdmisParNoeudCode, a, 0, false)) {
            PondereCandidat(85, true);
        }
    }
    // The position clause spares only an a that starts before b and touches it. An a after b, or
    // one before it with something between, is weighed.
    if (a->SansFilsSignificatif(false) && AutreLecture<&MotEstPrepositionSimple>(a) && !EstSuiviDeVirgule(a) &&
        !a->EstEnFinDePhrase() && (a->DonneDebut() >= b->DonneDebut() || !a->EstImmediatementAvant(b)))
        PondereCandidat(70, true);
    // Reached only with b before a, since the other branch has already refused an a with this
    // reading.
    if (AutreLecture<&MotEstLexie515>(a)) {
        if (!SansMarques18F00000(a))
            PondereCandidat(50, true);
        else if (mot->ATrait(2658) && !b->ADrapeauCoocs(4))
            PondereCandidat(25, true);
    }
    if (!pondere) return true;
    // The pair's cooccurrences are read only with `pondere` set. An unmarked a that meets both
    // steps ends at 0.7 x 0.7 = 49 %.
    if (CooccurrencesPaire() != 0 && SansMarques18F00000(a)) PondereCandidat(70, true);
    if (AdmetComplementTrait1016(b, a)) PondereCandidat(70, true);
    return true;
}

// The refusals look at b's word and at what a already holds; the common test then answers with b
// in the place of its first node.
bool AdmetComplementVerbeTrait1044(SArbre* a, SArbre* b, bool pondere)
{
    const Mot* tete = Noyau(a);
    const Mot* mot = Noyau(b);
    if (tete == nullptr || mot == nullptr) return false;
    if (mot->ATrait(1044)) return false;
    if (mot->EstLexie(lexie::aussi) && b->DonneFilsGaucheDeFonction(32) != nullptr) return false;
    if (mot->ATrait(1020) && !a->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 24)) {
        if (tete->EstLexie(lexie::avoir) || a->DonneFilsDroitDeFonction(fonction::complementDeTemps) != nullptr ||
            a->ADrapeauCoocs(512))
            return false;
        const Mot* m45 = Noyau(a->DonneFilsDroitDeFonction(fonction::attributDuSujet));
        // A word of mark 315 is let through here as well; the loop below on 74, 77 and 78 makes no
        // such exception. A missing child, or one without a head word, refuses nothing in either
        // place.
        if (m45 != nullptr && !m45->EstCategorie108Ou146A150() && !m45->EstMarque315()) return false;
        for (uint16_t f : {74, 77, 78}) {
            const Mot* m = Noyau(a->DonneFilsDroitDeFonction(f));
            if (m != nullptr && !m->EstCategorie108Ou146A150()) return false;
        }
        const SArbre* sujet = a->DonneFilsDroitDeFonction(fonction::sujet);
        if (sujet != nullptr && sujet->DonneCategorie() != 113 && sujet->DonneCategorie() != 122) return false;
        for (uint16_t f : {57, 52, 64, 58})
            if (a->DonneFilsDroitDeFonction(f) != nullptr) return false;
        SArbre* adverbe = a->DonneFilsDroitDeFonction(59);
        if (adverbe == nullptr) {
            const uint16_t modes = a->DonneModes();
            // Moods are compared whole, so a form with a further mood bit passes. They are looked
            // at only when there is no adverb 59: with one, the same a is at worst weighed.
            if (!tete->EstCategorie(51) && (modes == 16 || modes == 32)) return false;
        } else if (!NoyauEstAdverbe35ATrait1036SansTraitsExclus(adverbe) && !adverbe->DonneNoyau()->ATrait(1053) &&
                   !adverbe->DonneNoyau()->ATrait(1010)) {
            PondereCandidat(70, true);
        }
    }
    if (SujetReelAbsentOuPronom146(a) && (mot->EstLexie(lexie::tant) || mot->EstLexie(1110))) return false;
    if (mot->EstLexie(lexie::aussi)) AjouteMarquesNonHeritees(0x20000);
    if (EstLexie277Ou278DevantDeterminant110(a, b)) return false;
    // The swap also turns the order round: b before a here runs the branch for a complement that
    // follows its head.
    return AdmetComplementInfinitif59(b, a, pondere);
}

// The answer is reversed compared with the other tests: true rejects. A null node therefore gives
// "not excluded", and a caller cannot count on this test to turn it away.
bool ExclutComplementTrait1344(SArbre* a, SArbre* b, bool pondere)
{
    const Mot* tete = Noyau(a);
    if (tete == nullptr || Noyau(b) == nullptr) return false;
    if (tete->ATrait(1344) || a->DonneFilsDroitDeFonction(6) != nullptr) return true;
    // The call may weigh the candidate, so the two plain exclusions above come first. A pair
    // excluded further down keeps the weights set here.
    if (!AdmetComplementInfinitif59(a, b, pondere)) return true;
    if ((tete->EstLexie(591) || tete->EstLexie(434)) && a->SansFilsSignificatif(false) &&
        lectures_noeud::Apres<&MotEstLexie166AvantCardinal8Ou15>(a))
        return true;
    if (AutreLecture<&MotEstPreposition6SuivieDeLexie814>(a) &&
        (Avant<&MotATrait1421Et1419>(a) || Avant<&MotEstLexie1007Ou871>(a)))
        return true;
    SArbre* adverbe = b->DonneFilsGaucheDeFonction(59);
    // Side by side, the adverb starting at the very position where a ends, for example both at 3.
    if (adverbe != nullptr && adverbe->DonneDebut() == a->DonneFin() && MemeAdverbeQueAutre(a, adverbe, false))
        return true;
    if (PrecedeNomTrait2058AvecLexie189(b, a)) return true;
    // The step on the nodes linked to b of category 391 or 407 asks for
    // ANoeudLie391Ou407Admis, whose test is not known: it excludes nothing.
    if (tete->EstLexie(lexie::la) && SansMarques18F00000(a) && b->DonneCategorie() == 64)
        return a->DonneDebut() < b->DonneDebut();
    return false;
}

bool PondereComplementVerbal58(SArbre* a, SArbre* b)
{
    const Mot* verbe = Noyau(a);
    const Mot* mot = Noyau(b);
    if (verbe == nullptr || mot == nullptr) return false;
    if (EstLexie122OuPronom133AvecIntroducteur224(b)) return false;
    if ((verbe->ATrait(2658) || EstVerbeLexie1093Singulier(a)) && mot->EstCategorie(109) &&
        b->FonctionsFilsParmi(nullptr, nullptr, true, 224)) {
        SArbre* final = a->DonneFilsDroitSatisfaisant(&NoyauEstCategorie42);
        // Category 133 is tried only when no child 42 exists: a 42 that does not touch b is not
        // replaced by a 133 that does.
        if (final == nullptr) final = a->DonneFilsDroitSatisfaisant(&NoyauEstCategorie133);
        if (final != nullptr && final->DonneFinNoyau() == b->DonneDebut()) PondereCandidat(50, true);
    }
    if (verbe->EstLexie(1028) && !UnSens(mot, 1645)) {
        // The first child found decides. A 77 that is not a pronoun 108 hides a pronoun standing
        // as direct object or 263.
        SArbre* c = a->DonneFilsGaucheDeFonction(77);
        if (c == nullptr) c = a->DonneFilsGaucheDeFonction(fonction::objetDirect);
        if (c == nullptr) c = a->DonneFilsGaucheDeFonction(263);
        if (c != nullptr && EstPronomPersonnel108(c)) PondereCandidat(60, true);
    }
    // Mark 0x800 makes b count as following a wherever it stands. When this is false, the
    // cooccurrences are ignored throughout.
    const bool avant = a->DonneDebut() < b->DonneDebut() || (b->DonneMarques() & 0x800) != 0;
    if (EstLexie189PasseSingulierAvecPronom108(a)) return false;
    if (avant && (CooccurrencesPaire(1) & (kBit3 | kBit6)) != 0) return false;
    const uint16_t paire = CooccurrencesPaire(0);
    if (EstNomDeterminePourApposition(b, true)) {
        if (avant && (paire & kBit6) != 0 && (!verbe->ATrait(2658) || SansMarques18F00000(b)))
            PondereCandidat(60, true);
    } else {
        // A cooccurrence brings the smaller factor. With b after a and bit 3 set the factor is 25
        // %, and 25 x 80 % = 20 % for an adjective; without cooccurrence the same adjective gets
        // 85 x 80 % = 68 %.
        PondereCandidat(avant && (paire & (kBit3 | kBit6)) != 0 ? 25 : 85, true);
        if (mot->EstCategorie(51) || mot->EstCategorie(208)) PondereCandidat(80, true);
    }
    return true;
}

// Each refusal comes before the first weight, so a false answer leaves the candidate's weight
// untouched by this function's own steps.
bool PondereNomQuantifiable129(SArbre* a)
{
    if (Noyau(a) == nullptr) return false;
    if (CooccurrencesPaire(0) != 0 || a->DonneFilsGaucheDeFonction(216) != nullptr) return false;
    const uint16_t categorie = a->DonneCategorie();
    if (EstCategorieDeClasse(categorie, 634) && EstNomDeterminePourApposition(a, false)) {
        PondereCandidat(40, true);
        return true;
    }
    // Also lets through, unweighed, a node of class 634 that failed the apposition test above,
    // unless it belongs to class 636 too.
    if (!EstCategorieDeClasse(categorie, 636)) return true;
    if (NoyauEstLexie696DetermineSeulement(a)) return false;
    if (!EstNomQuantifiable(a)) return true;
    PondereCandidat(40, true);
    // Comes on top of the 40 %: 0.40 x 0.85 = 34 %.
    if (EstIntroduitMemeDebutDetermine1066(a)) PondereCandidat(85, true);
    return true;
}
