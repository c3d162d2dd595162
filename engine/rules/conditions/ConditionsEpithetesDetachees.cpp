// The conditions of the detached epithets: after their head (function 139),
// before the verb (139 and 279), before a head of another kind, at the end
// of the sentence (140), of a clause and of a clause's subject.
//
// Under their names here: EstIncisePonctuee is SArbre::EstDetache,
// EstIncisePonctueeOuFrontiere SArbre::EstDetacheOuEnDebut,
// EstSansMarques18F00000 SansMarques18F00000, NAPasDeDependantDroit
// SArbre::SansFilsDroit, SArbre::EstSansDependant
// SArbre::SansFilsSignificatif, NoyauEstNomPropre68ATrait1218
// EstNomPropre68Trait1218, SujetPermetEpithete
// EstNonParticipeAvecComplement, VerbeATraits1280Et1289AvecFils74
// EstTrait1280Et1289AvecFils74, EstNoeudTrait2013OuSujetParticipe
// ATrait2013OuNoeud521OuParticipe270, EstLexie1093AuPresent1reSingulier
// EstLexie1093PresentIndicatifPremierSingulier,
// EstCategorie367AvecComplement84Trait1290
// EstNoeud367AvecComplement84De492Trait1290, AFilsDroit277Trait1290
// AFils277Trait1290, EstGroupe270ParticipeAvecFils253Trait1035
// EstParticipeSujet270Trait1035, NoyauEstLexie185Ou922Ou1056Ou1042
// EstLexie185_922_1056_1042, EpitheteDetacheeAvantVerbeBloquee ~
// VerifieMarque0x10SiConjoint, MotEstAdverbeTrait1015
// MotEstAdverbeATrait1015, MotEstInfinitifVerbal MotEstVerbeInfinitif,
// PondereSelonSemantiqueSujet PondereSiSemantiquesDifferentes,
// ComplementEstNomNonAmbigu ~ EstNomAvecAutreNonAmbigu,
// DependantDroitSuitFils74 ComplementDirectContigu,
// DonneGenreNombreAccordes ServicesReglesPhrase::DonneGenreNombreNoeud,
// EpitheteDetacheePossible EstComplementNominalPostpose,
// PeutEtreEpitheteDetacheeAvant ~ Cond57ComplementDuParticipe,
// VerifieSujetDevantVerbe VerifieAccordAvecPronomSujet; the
// pair's cooccurrence relations are Analyseur::DonneSortesSatisfaites(0),
// the setting genreJe the analyser's copy of the sentence's settings.

#include <cstdint>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/EpithetesPartagees.h"
#include "engine/rules/conditions/EtapesEpithetesDetachees.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/ComplementsVerbe.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

using namespace outils_noeud;
using notation_conditions::AutreLecture;
using notation_conditions::CooccurrencesPaire;

namespace {

// Decides whether a node can hang on a head as a detached epithet, with one exported test for each
// position in the sentence. A test first asks whether the nodes can be read, then refuses by
// returning false, and otherwise lowers the pair's standing through Poids before accepting.
// Weights and marks are applied along the way, so a refusal can follow a weight already given, and
// moving a test changes more than speed. The tests before the verb share
// EpitheteDetacheeAvantVerbeSelonSujet, and those of the clause and of its subject share
// EpitheteDetacheeDePropositionSelonVerbe. Genders, numbers and moods are bit sets, compared by
// intersection unless an exact value is meant.
void Poids(int pourcentage)
{
    PondereCandidat(pourcentage, true);
}

// Concerns category 51 alone: a node of another category is not refused here, whatever its traits.
bool AdjectifRefuse(SArbre* autre)
{
    return EstCategorie(autre, 51) && !AdjectifAdmisSelonTraits(autre);
}

// Both intersections must be non-empty. Genders 3 and 1 meet (3 & 1 = 1), but numbers 1 and 2 do
// not (1 & 2 = 0), so such a pair fails despite its genders.
bool GenresEtNombresSeRencontrent(SArbre* a, SArbre* b)
{
    return (a->DonneGenre() & b->DonneGenre()) != 0 && (a->DonneNombre() & b->DonneNombre()) != 0;
}

// Step 3 of the epithet of a clause: « je suis » with an indefinite object
// and the writer's gender for the first person.
bool AdmisSelonGenreJe(SArbre* tete, SArbre* autre)
{
    if (!EstLexie1093PresentIndicatifPremierSingulier(tete)) return true;
    SArbre* objet = tete->DonneFilsDroitDeFonction(fonction::objetDirect);
    // Without a direct object on the right, or with one outside category 133, the setting has no
    // say and no weight is given.
    if (objet == nullptr || !EstCategorie(objet, 133)) return true;
    const uint16_t g = DonneReglagesPredicats().pronoms.genreJe;
    const uint16_t e = objet->DonneGenre();
    const uint16_t f = autre->DonneGenre();
    // The setting must meet the object and the epithet alike. With g = 3, e = 1 and f = 1 the pair
    // is kept at 85; with g = 2, e = 2 and f = 2 it is refused.
    if ((e & g) != 0 && (f & g) != 0) {
        if (g == 2) return false;
        if (g == 1 || g == 3) Poids(85);
        return true;
    }
    // Reached when the setting misses at least one of the two. The object must be exactly 2, the
    // epithet need only contain 2: g = 1, e = 2, f = 3 is refused, while g = 1, e = 2, f = 1 is
    // kept at 85.
    if (e == 2 && (f & 2) != 0) return false;
    Poids(85);
    return true;
}

// Step 12: the weights of a mark-free epithet with right dependants.
void PondereEpitheteAvecDependants(SArbre* tete, SArbre* autre, SArbre* sujet)
{
    if (autre->DonneCategorie() == 208) {
        const bool marque = EstParticipePasse208Marque(autre);
        if (marque && autre->DonneNoyau()->ANiveau1A4()) Poids(25);
        // This weight does not end the step: an unmarked 208 can take 65 here and 25 further down.
        if (!marque) Poids(65);
        if (tete->SansFilsDroit(false) || autre->DonneCategorie() == 237 ||
            ATrait2013OuNoeud521OuParticipe270(autre, sujet))
            return;
        SArbre* p = tete->DonneFilsDroitDeFonction(fonction::complementDeTemps);
        // The complement of time counts as framed when it has a left child 295 and a right child
        // 294, starts exactly where the head's own word ends, and satisfies FinitOuCommence with
        // the epithet. Missing one of these brings the weight of 25.
        const bool encadre = p != nullptr && p->DonneFilsGaucheDeFonction(295) != nullptr &&
                             p->DonneFilsDroitDeFonction(294) != nullptr &&
                             tete->DonneNoyau()->DonneFin() == p->DonneDebut() && FinitOuCommence(p, autre);
        if (!encadre) Poids(25);
    } else if (autre->DonneCategorie() == 521 && !tete->SansFilsDroit(false)) {
        PondereSiSemantiquesDifferentes(tete, autre);
    }
}

// Step 14: the agreement with the subject of an epithet of class 632.
void PondereSelonAccordSujet(SArbre* tete, SArbre* autre, SArbre* sujet)
{
    uint8_t g = 1, n = 1;
    // A subject that is itself a verb is compared as gender 1 and number 1, without reading its
    // own values. An epithet of gender 2 then takes the weight, one of gender 3 and number 1 does
    // not.
    if (!sujet->EstVerbe()) {
        g = static_cast<uint8_t>(sujet->DonneGenre());
        n = static_cast<uint8_t>(sujet->DonneNombre());
        DonneServicesReglesPhrase().DonneGenreNombreNoeud(sujet, g, n);
    }
    // The two tests are chained so that a double disagreement weighs once: 80 for gender, or 80
    // for number when gender agrees.
    if ((autre->DonneGenre() & g) == 0)
        Poids(80);
    else if ((autre->DonneNombre() & n) == 0)
        Poids(80);
    // Independent of the agreement above, so a coordinated epithet may take 50 on top of 80. The
    // child of function 46 is consulted when there is no subject attribute.
    if (ATrait(tete, 2658) && autre->EstCoordination()) {
        SArbre* p = tete->DonneFilsDroitDeFonction(fonction::attributDuSujet);
        if (p == nullptr) p = tete->DonneFilsDroitDeFonction(46);
        if (p != nullptr && FinitOuCommence(p, autre) && !EstNomAvecAutreNonAmbigu(p, autre)) Poids(50);
    }
}

}  // namespace

bool VerifieEpitheteDetacheeApresNoyau(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (EstLexie(tete, 1020) || EstCategorieArbre370PronomRelatif145(tete) || EstNomPropre68Trait1218(tete))
        return false;
    if (AdjectifRefuse(autre) || !EstComplementNominalPostpose(autre, true)) return false;
    if (DernierDependantPrecedeNomAmbigu(tete, autre)) return false;
    // An epithet that is not detached survives in one case: the head is lexeme 578 and the epithet
    // has none of the marks tested by SansMarques18F00000.
    if (!autre->EstDetache() && !(EstLexie(tete, 578) && SansMarques18F00000(autre))) return false;
    // One of these is enough to accept, whether a right child already on the head or the kind of
    // the head itself. What follows serves category 334 alone.
    if (tete->DonneFilsDroitDeFonction(248) != nullptr || tete->DonneFilsDroitDeFonction(206) != nullptr ||
        tete->DonneFilsDroitDeFonction(38) != nullptr || EstLexie(tete, 578) || EstCategorie(tete, 208) ||
        EstCategorie(tete, 51) || tete->EstCoordination())
        return true;
    if (tete->DonneCategorie() != 334) return false;
    if (tete->DonneFilsDroitDeFonction(91) != nullptr || tete->DonneFilsDroitDeFonction(137) != nullptr) return true;
    // Last chance for a head of category 334: the child of function 108 must exist and be of
    // category 405, otherwise the epithet is refused.
    SArbre* c = tete->DonneFilsDroitDeFonction(108);
    return c != nullptr && c->DonneCategorie() == 405;
}

namespace {

bool MotEstVirgule184(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(184, false);
}

}  // namespace

// A detached epithet is set apart from its noun by punctuation («Une
// voiture rouge, garée devant l’école, gênait…», «Le chat, noir, dort.»):
// the dependant is detached (its commas taken with it) or a comma ends where
// it starts. An adjective or a participle right after its noun without it is
// the plain epithet (137), whose agreement the epithet rules check, so it is
// refused here.
bool VerifieEpitheteDetacheeDeNom(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (!autre->EstDetache() && autre->ChercheMotPrecedent(&Rappel<&MotEstVirgule184>, nullptr) == nullptr)
        return false;
    if (EstNomPropre68Trait1218(tete) || EstLexie(tete, 1020) || EstCategorieArbre370PronomRelatif145(tete))
        return false;
    // A noun that opens the sentence whose epithet closes it skips the marking. In other cases
    // AjouteMarquesSecondaires must succeed, and it runs before the adjective test below, which
    // may still refuse.
    if (tete->DonneCategorie() == 45 && !(tete->EstEnDebutDePhrase() && autre->EstEnFinDePhrase()) &&
        !AjouteMarquesSecondaires(512, tete))
        return false;
    if (AdjectifRefuse(autre)) return false;
    // A left child 253 of category 112 or 335 brings its own agreement; without one, the epithet
    // is accepted here.
    SArbre* c = autre->DonneFilsGaucheDeFonction(253);
    if (c == nullptr || (c->DonneCategorie() != 112 && c->DonneCategorie() != 335)) return true;
    // The person set must be exactly 4: a child with persons 6 is refused although it contains 4.
    // Genders need only overlap, so 3 against 1 passes.
    return c->DonnePersonnes() == 4 && (tete->DonneGenre() & c->DonneGenre()) != 0;
}

// Puts the tests on the epithet's own form before those that depend on the subject.
// EpitheteDetacheeAvantVerbeSelonSujet can also be called by itself, which is why it checks both
// nodes again.
bool VerifieEpitheteDetacheeAvantVerbe(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    // 1, 2
    if (AdjectifRefuse(autre) || !EstComplementNominalPostpose(autre, false)) return false;
    return EpitheteDetacheeAvantVerbeSelonSujet(tete, autre);
}

bool EpitheteDetacheeAvantVerbeSelonSujet(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    // 3, 4, 5
    if (autre->DonneCategorie() == 367 && !EstCategorie367AvecComplement84Valide(autre)) return false;
    // The lexeme needs a significant child of its own to stand as an epithet; bare, it is refused.
    if (EstLexie(autre, lexie::pire) && autre->SansFilsSignificatif(true)) return false;
    if (VerifieMarque0x10SiConjoint(tete, autre)) return false;
    // 6
    if (NoyauAdjectifSansDependantsAvecSuite(autre)) Poids(75);
    if (EstNoeud367AvecComplement84De492Trait1290(autre)) Poids(70);
    // The two reasons share one weight: a head with a left child 57 and an epithet of lexeme 607
    // still give a single 85. The weights of the lines before are separate and can add to it.
    if (tete->DonneFilsGaucheDeFonction(57) != nullptr || EstLexie(autre, 607)) Poids(85);
    // 7, 8
    SArbre* sujet = tete->DonneFilsGaucheDeFonction(fonction::sujet);
    if (sujet == nullptr) {
        if (EstTrait1280Et1289AvecFils74(tete)) return true;
        // Without a subject the verb must have one of the mood bits 1, 2 or 4. Mood 8 or 16 gives
        // 0 against 7 and is refused, unless the trait test above has already accepted the head.
        if ((tete->DonneModes() & 7) == 0) return false;
        // The second marking is tried only if the first succeeds, so this order decides which
        // marks are requested before a refusal.
        if (!AjouteMarqueSiCompatible(64, tete) || !AjouteMarquesSecondaires(6144, tete)) return false;
        // A relative pronoun before an epithet that is detached or at the start spares the
        // subjectless reading its weight of 50.
        if (autre->EstDetacheOuEnDebut() &&
            autre->ChercheMotPrecedent(&Rappel<&MotEstPronomRelatif128>, nullptr) != nullptr)
            return true;
        Poids(50);
        return true;
    }
    // 9
    if (!EstNonParticipeAvecComplement(sujet, autre)) return false;
    if (AutreLecture<&MotEstAdverbeHorsTraits1223a1227>(autre) && autre->SansFilsSignificatif(true)) {
        // Exact values here, bits at the next test. An epithet of gender 3 and number 1 takes no
        // weight, yet still reaches the refusal for a word that can also be an adverb of trait
        // 1015. With gender 1 and number 1, a subject of gender 2 adds a second 85.
        if (autre->DonneGenre() == 1 && autre->DonneNombre() == 1) {
            Poids(85);
            if (sujet->DonneGenre() == 2) Poids(85);
        }
        if ((autre->DonneGenre() & 1) != 0 && (autre->DonneNombre() & 1) != 0)
            return !AutreLecture<&MotEstAdverbeATrait1015>(autre);
    }
    return true;
}

bool VerifieEpitheteDetacheeAvantVerbe279(SArbre* tete, SArbre* autre)
{
    // The weights of the general test are already given when a child 277 of trait 1290 refuses the
    // pair; the weighting by subject 270 waits until both tests have passed.
    if (!VerifieEpitheteDetacheeAvantVerbe(tete, autre) || AFils277Trait1290(autre)) return false;
    PondereSelonSujet270(tete);
    return true;
}

bool VerifieEpitheteDetacheeAvantNoyau(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    const uint16_t categorie = autre->DonneCategorie();
    // Wider than AdjectifRefuse: category 324 must pass the same trait test as category 51.
    if ((categorie == 51 || categorie == 324) && !AdjectifAdmisSelonTraits(autre)) return false;
    if (!EstComplementNominalPostpose(autre, false)) return false;
    if (!Cond57ComplementDuParticipe(tete, autre)) return false;
    if (AMarque(tete, 0x10 | 0x100)) return false;
    // Lexeme 1064 is exempt twice: it may lack the marks, and it avoids the weight of 80 that
    // other epithets take on the next line.
    if (SansMarques18F00000(autre) && !EstLexie(autre, 1064)) return false;
    if (!EstLexie(autre, 1064)) Poids(80);
    if (NoyauAdjectifSansDependantsAvecSuite(autre)) Poids(75);
    return true;
}

bool VerifieEpitheteDetacheeFinale(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre) || !autre->EstEnFinDePhrase()) return false;
    SArbre* objet = tete->DonneFilsDroitDeFonction(fonction::objetDirect);
    // The test needs an object of category 45 or 68 on the right of the head, because the epithet
    // is later compared with that object and not with the subject.
    if (objet == nullptr || !(EstCategorie(objet, 45) || EstCategorie(objet, 68))) return false;
    if (FinitOuCommence(objet, autre) || !autre->CommenceParVirgule()) return false;
    if (EpitheteDetacheeEstExclue(tete, autre, true)) return false;
    // The head travels as the callback's argument, so ComplementDirectContigu must read this value
    // as an SArbre pointer.
    if (tete->UnFilsDroitSatisfaitAvecCode(&ComplementDirectContigu, reinterpret_cast<ValeurArbre>(tete))) return false;
    // Disagreement with the object does not refuse. It costs 75 once, whether gender, number or
    // both fail to meet.
    if (!GenresEtNombresSeRencontrent(autre, objet)) Poids(75);
    return true;
}

bool VerifieEpitheteDetacheeDeProposition(SArbre* tete, SArbre* autre)
{
    // 1
    return !EpitheteDetacheeEstExclue(tete, autre, true) && EpitheteDetacheeDePropositionSelonVerbe(tete, autre);
}

bool EpitheteDetacheeDePropositionSelonVerbe(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    // 2, 3
    SArbre* sujet = tete->DonneFilsDeFonction(fonction::sujet);
    // The subject is sought on both sides of the verb, unlike in the tests before the verb. Its
    // absence is no refusal yet: the mood decides at the end.
    if (sujet != nullptr && !EstNonParticipeAvecComplement(sujet, autre)) return false;
    if (!AdmisSelonGenreJe(tete, autre)) return false;
    // 4
    const bool trait2013 = ATrait2013OuNoeud521OuParticipe270(autre, sujet);
    // The trait result is kept for steps 5 and 11 as well. Here it exempts the epithet from the 90
    // that a verb not permitting one would bring.
    if (!trait2013 && !VerbePermetEpitheteDetachee(tete, false)) Poids(90);
    // 5
    const bool sansMarques = SansMarques18F00000(autre);
    const uint16_t categorie = autre->DonneCategorie();
    if (sansMarques) {
        // Mask 0x204 covers two kinds of cooccurrence, 0x200 and 0x4. The choice groups as (a || b
        // || c) ? 50 : 85, so 85 needs the trait result on the epithet and neither 2658 nor 2662
        // on the head.
        if ((CooccurrencesPaire() & 0x204) != 0 || EstLexie(tete, lexie::savoir))
            Poids(!trait2013 || ATrait(tete, 2658) || ATrait(tete, 2662) ? 50 : 85);
        SArbre* objet = tete->DonneFilsGaucheDeFonction(fonction::objetDirect);
        if (EstLexie(tete, lexie::faire) && objet != nullptr && EstCategorie(objet, 108) &&
            tete->DonneFilsDroitDeFonction(76) == nullptr)
            return false;
        if (categorie == 208) {
            // For an unmarked epithet of category 208, a contiguous introducer «soit» refuses, and
            // so does a head in the first person singular present of lexeme 1093.
            SArbre* u = autre->DonneFilsGaucheDeFonction(23);
            if (u != nullptr && EstLexie(u, lexie::soit) && Contigus(u, autre)) return false;
            if (EstLexie1093PresentIndicatifPremierSingulier(tete)) return false;
        }
    }
    // 6, 7, 8
    const bool incise = autre->EstDetache();
    if (EstNoeud367AvecComplement84De492Trait1290(autre)) Poids(70);
    if (NoyauAdjectifSansDependantsAvecSuite(autre)) Poids(75);
    if (AutreLecture<&MotEstVerbeInfinitif>(autre) && !incise) Poids(75);
    // Two unrelated reasons joined so that they weigh 85 once even when both hold.
    if ((DeClasse(autre, 638) && categorie == 75) ||
        (ATrait(tete, 2658) && !ATrait(tete, 2654) && sansMarques && !tete->ADrapeauCoocs(516)))
        Poids(85);
    if (autre->DonneFilsGaucheDeFonction(72) != nullptr && tete->DonneNombre() == 1) Poids(80);
    // 9
    const Mot* mot = autre->DonneNoyau();
    // The word could also be read as 208 or 205, so the adjective reading is doubtful. Being
    // detached softens the weight from 50 to 75; without marks, the last node of the head may
    // refuse it outright.
    if (categorie == 51 && (mot->ExisteAutreLectureDeCategorie(208) || mot->ExisteAutreLectureDeCategorie(205))) {
        if (sansMarques && tete->DernierNoeudSatisfait(&EstLexie185_922_1056_1042)) return false;
        Poids(incise ? 75 : 50);
    }
    // 10
    if (EstLexie(autre, 467) && AMarque(autre, 0x200000)) {
        SArbre* p = autre->DonneFilsGaucheDeFonction(18);
        SArbre* q = autre->DonneFilsDroitDeFonction(fonction::pointDeComparaison);
        // Stays null unless the point of comparison is of category 469, which lets the next test
        // cover each missing link of the chain at once.
        SArbre* e = q != nullptr && q->DonneCategorie() == 469 ? q->DonneFilsGaucheDeFonction(96) : nullptr;
        if (p != nullptr && EstLexie(p, lexie::siAdverbe) && Contigus(p, autre) && e != nullptr && Contigus(autre, e))
            Poids(50);
    }
    // 11, 12
    bool versSujet = false;
    if (autre->SansFilsDroit(false)) {
        if (!sansMarques) {
            Poids(75);
        } else if (ATrait(tete, 2662)) {
            // No weight when the head has no right children, or when these are all subjects and
            // the subject is of category 113.
            if (!tete->SansFilsDroit(false) &&
                (!tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, fonction::sujet) || sujet == nullptr ||
                 sujet->DonneCategorie() != 113))
                Poids(trait2013 ? 85 : 50);
        } else if (trait2013) {
            // Equality, not intersection: gender 3 against 1 does not count as agreement here.
            // Agreement, or a left child 30, ties the epithet to the subject and skips steps 13
            // and 14.
            if ((sujet != nullptr && sujet->DonneGenre() == autre->DonneGenre() &&
                 sujet->DonneNombre() == autre->DonneNombre()) ||
                autre->DonneFilsGaucheDeFonction(30) != nullptr)
                versSujet = true;
            else if (tete->DernierMotEstCategorie(45))
                Poids(85);
            else if (!tete->SansFilsDroit(false))
                Poids(90);
        } else {
            if (EstParticipePasse208MarqueDeNiveau1a4(autre)) return false;
            SArbre* u = autre->DonneFilsGaucheDeFonction(23);
            if (DeClasse(autre, 632) && u != nullptr && EstLexie(u, 597) && Contigus(u, autre)) return false;
            // Category 237 is accepted without weight; the other unmarked epithets that reach this
            // point take 25.
            if (categorie != 237) Poids(25);
        }
    } else if (sansMarques) {
        PondereEpitheteAvecDependants(tete, autre, sujet);
    }
    if (!versSujet) {
        // 13, 14
        if (EstLexie(tete, lexie::avoir)) {
            // After «avoir», a 208 or a word of trait 987 must be detached, since otherwise it is
            // refused. Those that pass still take 50, like other epithets of this verb.
            if ((EstCategorie(autre, 208) || ATrait(autre, 987)) && !incise) return false;
            Poids(50);
        }
        if (sujet != nullptr && DeClasse(autre, 632)) PondereSelonAccordSujet(tete, autre, sujet);
    }
    // 15-18
    if (sujet != nullptr) return true;
    const uint16_t modes = tete->DonneModes();
    // No subject and none of the mood bits 1 to 8: the mood must be exactly 16, so 48 (16 + 32) is
    // refused. Category 205 goes on to the tests below whatever its mood.
    if ((modes & 15) == 0 && !EstCategorie(tete, 205)) {
        if (modes != 16) return false;
        if (!ATrait(tete, 2662) && !DeClasse(autre, 638) && !ATrait2013OuCoordonne(autre)) return false;
        Poids(85);
        return true;
    }
    const bool trait2013SansSujet = ATrait2013OuNoeud521OuParticipe270(autre, nullptr);
    if ((modes & 7) != 0) {
        if (!trait2013SansSujet) Poids(50);
        return true;
    }
    // What remains is a head with mood bit 8 but none of 1, 2 and 4, or one of category 205. The
    // trait of the epithet helps only when the pair has neither cooccurrence of mask 0x204.
    return EstTrait1280Et1289AvecFils74(tete) || (trait2013SansSujet && (CooccurrencesPaire() & 0x204) == 0);
}

bool VerifieEpitheteDetacheeDeSujet(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    // 1
    SArbre* p = autre->DonneFilsGaucheDeFonction(253);
    // Two routes start here. An epithet with a subject form is judged by its agreement with child
    // 253, or accepted if it has only child 98; a participle goes through the whole test of the
    // clause.
    const bool formeSujet = autre->DonneFilsGaucheDeFonction(98) != nullptr ||
                            (p != nullptr && (p->DonneCategorie() == 112 || p->DonneCategorie() == 335));
    if (!formeSujet && !EstParticipeSujet270Trait1035(autre)) return false;
    // 2, 3
    if (AMarque(tete, 0x10) || !VerifieVerbeFini(tete, autre)) return false;
    if ((tete->DonneModes() & 15) == 0 && !EstCategorie(tete, 205)) return false;
    // 4, 5
    const bool resultat = formeSujet ? (p == nullptr || VerifieAccordAvecPronomSujet(tete, p, true))
                                     : VerifieEpitheteDetacheeDeProposition(tete, autre);
    if (!resultat) return false;
    // Comes after both routes, so a participle may already have been weighted for the same
    // cooccurrence by the clause test.
    if ((CooccurrencesPaire() & 0x200) != 0) Poids(50);
    return true;
}
