// The introduced complements of adjectives and their conditions (functions
// 82, 83, 84 and three records of 91).
//
// The operations under their names here: Mot::DonnePoidsTrait is
// OctetTraitMot; Mot::EstNiveau1a4 is ANiveau1A4; SArbre::EstSansDependant
// is SansFilsSignificatif (its bool: comma pauses allowed);
// SArbre::ARelationCooc is ADrapeauCoocs (the relations filled by an
// attachment); EstIncisePonctuee is SArbre::EstDetache; the pair's
// cooccurrence kinds are notation_conditions::CooccurrencesPaire. The
// helper tests under their code names: AccepteSelonTrait974 is
// NoyauATrait974EnFinOuMarque512; IntroducteurEstLexie555Ou284AvecFils23 is
// IntroducteurEstLexie555Ou284AvecModifieur1022; EstCategorieArbre314 is
// EstCategorie314; AComplement82Concurrent is AComplement82Lexie217SansAutre;
// EstAdjectif129Trait2537 is MotEstPronomIndefiniATrait2537;
// AComplement137Ou248ApresLexie673Ou803 is
// EstLexie673Ou803AvecComplementOuTrait193; EstCoordinationPonderee2126 is
// EstSansTrait2126AvecLectureInfinitive; Refuse424Ou151SansTrait is
// EstNoeud424OuVerbeSansTrait2525; EstSuiviDeComplement189 is
// PrecedeNomTrait2058AvecLexie189; EstComplement35Semantique1677 is
// EstAdverbeOuNomDeQuantite; EstGroupeDeQuantite (node, 1, 0) is
// EstGroupeDeQuantite (node, true).

#include "engine/rules/conditions/ComplementsIntroduits.h"

#include <cstdint>
#include <initializer_list>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsNominales.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;

namespace {

// The first of the traits that the head word has, else 0.
uint16_t PremierTrait(SArbre* tete, std::initializer_list<uint16_t> traits)
{
    for (uint16_t t : traits)
        if (ATrait(tete, t)) return t;
    return 0;
}

// A row that tries its traits in order: the first the head word has is
// chosen; without any, the row refuses.
bool ChoisitParmi(SArbre* tete, std::initializer_list<uint16_t> traits, uint16_t* trait)
{
    const uint16_t t = PremierTrait(tete, traits);
    if (t == 0) return false;
    *trait = t;
    return true;
}

// The pair (A, B) of the introducer rows: A for a circumstantial
// complement, B otherwise, either for a noun introduced by trait 1127
// (EstTrait1127EtNomIntroduitParTrait1127Ou1247, the member of the node
// tests: an undetermined plain noun, outside the node categories of
// the other complements, whose introducer has trait 1127 or 1247 and whose
// own word has trait 1127, as «en» and «par» take a bare noun of manner:
// «en ligne», «par défaut»).
bool ChoisitPaire(SArbre* tete, SArbre* autre, uint16_t a, uint16_t b, uint16_t* trait)
{
    const bool avecA = ATrait(tete, a);
    const bool avecB = ATrait(tete, b);
    if (!avecA && !avecB) return false;
    if (EstComplementCirconstanciel637(autre)) {
        if (!avecA) return false;
        *trait = a;
    } else if (EstTrait1127EtNomIntroduitParTrait1127Ou1247(autre)) {
        *trait = avecA ? a : b;
    } else {
        if (!avecB) return false;
        *trait = b;
    }
    return true;
}

// The rows of the complements of class 637 and of categories 347 and
// 447-449, by the introducer's word (first match).
bool ChoisitSelonIntroducteur(SArbre* tete, SArbre* autre, SArbre* introducteur, uint16_t* trait)
{
    struct Seul {
        uint16_t lexie;
        uint16_t trait;
    };
    static constexpr Seul kAvant154[] = {{398, 2540}, {437, 2541}, {442, 2542}, {458, 2543}, {518, 2544}};
    static constexpr Seul kApres154[] = {{555, 2547}, {145, 2548}, {612, 2550}};
    for (const Seul& s : kAvant154)
        if (EstLexie(introducteur, s.lexie)) return ChoisitParmi(tete, {s.trait}, trait);
    if (EstCategorie(introducteur, 154)) {
        // A subordinating conjunction chooses no trait.
        if (!EstComplementCirconstanciel637(autre)) return true;
        return !DeCategorie(tete, {242, 241});
    }
    for (const Seul& s : kApres154)
        if (EstLexie(introducteur, s.lexie)) return ChoisitParmi(tete, {s.trait}, trait);
    if (EstLexie(introducteur, lexie::enPreposition)) return ChoisitPaire(tete, autre, 2552, 2551, trait);
    if (EstLexie(introducteur, lexie::entre)) return ChoisitParmi(tete, {2553}, trait);
    if (EstLexie(introducteur, 647)) return ChoisitParmi(tete, {2561}, trait);
    if (EstLexie(introducteur, lexie::par)) return ChoisitPaire(tete, autre, 2562, 2563, trait);
    if (EstLexie(introducteur, lexie::pour) || ATrait(introducteur, 2182) || ATrait(introducteur, 1245))
        return ChoisitPaire(tete, autre, 2565, 2564, trait);
    if (EstLexie(introducteur, lexie::surPreposition)) return ChoisitPaire(tete, autre, 2567, 2566, trait);
    return false;
}

// The node (the first conjunct of a coordination) is of category 338 and
// its left child of function 95 is a word of category 174 with trait 1363.
// (The out byte of the test, set by trait 973, is read by no caller here.)
bool EstCategorie338Fils95Trait1363(SArbre* noeud)
{
    if (Coordonnant* c = CommeCoordination(noeud)) noeud = c->DonnePremierCoordonne();
    if (noeud == nullptr || noeud->DonneCategorie() != 338) return false;
    SArbre* subordonnant = FilsGauche(noeud, 95);
    return EstCategorie(subordonnant, 174) && ATrait(subordonnant, 1363);
}

// A non-verbal node with an introducer whose category, word traits and
// introducer pass: with `a`, categories 391 and 429 with trait 171, 390
// with trait 172 or a proper noun of semantic trait 1524 or sense 1647, 407
// with trait 173. The introducer tests of `b` apply to nodes of two nominal
// tests that are not given here: no node passes them.
bool EstComplementNonVerbalIntroduit(SArbre* noeud, bool a, bool /*b*/)
{
    if (!AvecNoyau(noeud) || noeud->EstVerbe() || DeCategorie(noeud, {403, 276})) return false;
    if (!AvecNoyau(noeud->DonneIntroducteur())) return false;
    if (!a) return false;
    const uint16_t c = noeud->DonneCategorie();
    if ((c == 391 || c == 429) && ATrait(noeud, 171)) return true;
    if (c == 390 && (ATrait(noeud, 172) || (EstCategorie(noeud, 68) && (ATraitSemantique(noeud, 1524) ||
                                                                        notation_conditions::AUnSens(noeud, 1647)))))
        return true;
    return c == 407 && ATrait(noeud, 173);
}

// The lowest byte of the mark word has its top bit set (mark 0x80).
bool AMarque80(const SArbre* noeud)
{
    return (noeud->DonneMarques() & 0x80) != 0;
}

}  // namespace

bool TeteATrait433AvecFils18Lexie277Ou234(SArbre* tete, SArbre* autre)
{
    if (!ATrait(tete, 433) || !notation_conditions::AUnSens(autre, 1703)) return false;
    SArbre* degre = FilsGauche(tete, 18);
    if (!EstLexie(degre, lexie::plus) && !EstLexie(degre, lexie::moins)) return false;
    SArbre* d = FilsGauche(autre, fonction::determinant);
    if (!AvecNoyau(d)) return false;
    return NoyauEstLexie307Ou961OuCategorieDeClasse583(d) || EstDeterminantATrait1064Singulier(d);
}

bool ChoisitTraitDeConstruction(SArbre* tete, SArbre* autre, SArbre* introducteur, uint16_t c, uint16_t* trait,
                                bool appliquer)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (DeClasse(autre, 636) || c == 432 || c == 346 || EstLexie(introducteur, 580)) {
        if (TeteATrait433AvecFils18Lexie277Ou234(tete, autre)) return true;
        if (!ChoisitParmi(tete, {2570, 2537}, trait)) return false;
        if (appliquer && notation_conditions::AutreLecture<&MotEstPronomIndefiniATrait2537>(tete) &&
            EstCategorie407DeterminePar642(autre))
            PondereCandidat(40, true);
        return true;
    }
    if (c == 405) {
        if (!ChoisitParmi(tete, {2536}, trait)) return false;
        PondereCandidat(85, appliquer && EstLexie673Ou803AvecComplementOuTrait193(autre));
        return true;
    }
    if (c == 418) return ChoisitParmi(tete, {2537, 2536, 2570}, trait);
    if (c == 417) return ChoisitParmi(tete, {2537, 2536}, trait);
    if (DeClasse(autre, 634) || c == 429 || c == 345) return ChoisitParmi(tete, {2539, 2469}, trait);
    if (c == 390) {
        if (!ChoisitParmi(tete, {2538}, trait)) return false;
        // In both modes.
        if (EstSansTrait2126AvecLectureInfinitive(autre) && NoyauATrait2529Neutre(tete)) PondereCandidat(75, true);
        return true;
    }
    if (c == 401 || c == 402) return ChoisitParmi(tete, {2539, 2538, 2469}, trait);
    if (c == 420) {
        // An adjective the lexicon gives no «à» + infinitive construction
        // still takes an infinitive introduced by «à» right after it when
        // the rule is applied («facile à lire», «prêt à servir»): such an
        // infinitive completes the adjective; at a lower weight than a
        // construction the lexicon gives. As a test (not applied) the trait
        // alone answers.
        if (!NoyauATrait2529Ou2474(tete)) {
            if (!appliquer || !EstCategorie(tete, 51) || !EstLexie(introducteur, lexie::aPreposition) ||
                (autre->DonneModes() & 16) == 0 || tete->DonneFinNoyau() != introducteur->DonneDebut())
                return false;
            PondereCandidat(75, true);
            return true;
        }
        *trait = ATrait(tete, 2529) ? 2529 : 2474;
        PondereCandidat(85, appliquer && autre->ADrapeauCoocs(2) && (ATrait(autre, 2510) || ATrait(autre, 2509)));
        return true;
    }
    if (c == 424 || c == 431) {
        if (NoyauATrait2532Ou2467(tete)) {
            *trait = ATrait(tete, 2532) ? 2532 : 2467;
            return true;
        }
        if (PermetReglesNiveau1Strict() && NoyauATrait2529Ou2474(tete)) {
            *trait = ATrait(tete, 2529) ? 2529 : 2474;
            PondereCandidat(85, appliquer);
            return true;
        }
        if (ATrait(tete, 974)) return NoyauATrait974EnFinOuMarque512(tete, autre, false);
        return false;
    }
    if (c == 434 || c == 436) {
        if (EstLexie(introducteur, lexie::pour)) return ChoisitParmi(tete, {2528, 2468}, trait);
        if (EstLexie(introducteur, 458)) return ChoisitParmi(tete, {2466}, trait);
        return false;
    }
    if (DeClasse(autre, 637) || c == 347 || c == 447 || c == 448 || c == 449)
        return ChoisitSelonIntroducteur(tete, autre, introducteur, trait);
    return false;
}

bool VerifieComplementIntroduit(SArbre* tete, SArbre* autre, bool appliquer)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    const uint16_t c = autre->DonneCategorie();
    if (FilsDroit(tete, 84) != nullptr) return false;
    if (EstInfinitifAvecFils245(autre, tete)) return false;
    if (DeClasse(autre, 636) && NoyauEstLexie696DetermineSeulement(autre)) return false;
    if (IntroducteurEstLexie555Ou284AvecModifieur1022(autre)) return false;
    if (c == 407 && Refuse407SelonContexte(tete, autre)) return false;
    if (EstCategorie405Lexie237Introduit227(autre)) return false;
    if (autre->EstVerbe()) {
        if (autre->BordDroitSatisfait(&EstCategorie314)) return false;
        if (FilsGauche(autre, 24) != nullptr && FilsGauche(autre, 187) == nullptr) return false;
        if (autre->DonneNoyau()->ANiveau1A4()) return false;
    }
    if (c == 424 && ATrait(tete, 974) && tete->SansFilsSignificatif(false) &&
        NoyauATrait974EnFinOuMarque512(tete, autre, true)) {
        if (appliquer) MetsCategorieCandidat(471);
        return true;
    }
    if (!SansMarques18F00000(autre)) {
        if (Parmi(c, {345, 346, 347, 451, 452})) return false;
        PondereCandidat(c == 390 || c == 405 ? 50 : 70, appliquer);
    }

    uint16_t t = 0;
    if (c == 451) {
        if (!ChoisitParmi(tete, {2482}, &t)) return false;
    } else if (c == 452) {
        if (!ChoisitParmi(tete, {2483}, &t)) return false;
    } else if (c == 137 || c == 404) {
        if (!ChoisitParmi(tete, {2537, 2536}, &t)) return false;
    } else if (c == 139) {
        if (!ChoisitParmi(tete, {2539, 2538, 2469}, &t)) return false;
    } else if (c == 151) {
        if (autre->DonneModes() != 16) return false;
        if (ATrait(tete, 2525)) {
            t = 2525;
        } else {
            if (!PermetReglesNiveau1Strict()) return false;
            if (NoyauATrait2532Ou2467(tete)) {
                if (AComplement82Lexie217SansAutre(tete, autre, true)) return false;
                t = ATrait(tete, 2532) ? 2532 : 2467;
            } else {
                if (!NoyauATrait2529Ou2474(tete)) return false;
                if (AComplement82Lexie217SansAutre(tete, autre, false)) return false;
                t = ATrait(tete, 2529) ? 2529 : 2474;
            }
        }
    } else {
        SArbre* introducteur = autre->DonneIntroducteur();
        if (!AvecNoyau(introducteur)) return false;
        if (!ChoisitTraitDeConstruction(tete, autre, introducteur, c, &t, appliquer)) return false;
    }

    if (t != 0) {
        const int poids = OctetTraitMot(tete->DonneNoyau(), t);
        if (poids != 128) {
            if (!appliquer) return false;
            // A weight byte above 128 gives more than 100 %: the weighting
            // never raises a weight.
            PondereCandidat(poids * 100 / 128, true);
        }
    }
    if (appliquer) {
        if (Parmi(t, {2466, 2467, 2468, 2469, 2474}))
            MetsCategorieCandidat(354);
        else
            MetsCategorieCandidat(tete->DonneCategorie() == 241 ? 242 : tete->DonneCategorie());
    }
    if (AMarque80(autre) && EstCategorie(autre->DonneIntroducteur(), 154))
        DonneCandidatCourant()->drapeauxAnalyseur |= 0x80;
    return true;
}

bool VerifieComplement83(SArbre* tete, SArbre* autre, bool appliquer)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    const uint16_t c = autre->DonneCategorie();
    if (FilsDroit(tete, 84) != nullptr || !SansMarques18F00000(autre)) return false;
    if ((c == 391 || c == 437) && VerifieComplementIntroduit(tete, autre, false)) return false;
    if (ATrait(tete, 2559) && autre->SansFilsSignificatif(false) && EstLexie(autre, 401)) return true;

    bool admis = false;
    if (c == 338) {
        if (!EstCategorie338Fils95Trait1363(autre)) return false;
        admis = true;
    } else {
        if (c == 35 && FilsDroit(autre, 6) != nullptr) return false;
        if (!(DeClasse(autre, 637) || c == 391 || c == 328 || c == 35)) {
            if (!DeClasse(autre, 627) || c == 514) return false;
            if (!EstGroupeDeQuantite(autre, true) || NoyauEstLexie936MasculinSingulier(tete)) return false;
            admis = true;
        }
    }
    if (!admis) {
        SArbre* introducteur = autre->DonneIntroducteur();
        if (EstLexie(introducteur, 145) && EstLexie(tete, 390)) return ATrait(autre, 1419);
        admis = EstAdverbeOuNomDeQuantite(autre) || EstComplementNonVerbalIntroduit(autre, false, true) ||
                (EstCategorie(autre, 35) && (ATraitSemantique(autre, 1862) || ATrait(autre, 1017)));
        if (!admis) {
            if (!DeClasse(autre, 637)) return false;
            if (!ATrait(autre, 1114)) {
                if (!AvecNoyau(introducteur)) return false;
                if (!EstLexie(introducteur, 599) && !EstLexie(introducteur, 623) &&
                    !notation_conditions::AutreLecture<&MotEstLexie938Ou936MasculinSingulier>(introducteur))
                    return false;
            }
        }
    }

    // The accepting tail.
    if (ATrait(tete, 2560) || !appliquer) return true;
    if (tete->EstEnDebutDePhrase() && autre->EstEnFinDePhrase() && !notation_conditions::AutreLectureQuelconque(tete) &&
        tete->FonctionsFilsParmi(nullptr, nullptr, true, 23) &&
        !notation_conditions::AutreLecture<&MotEstLexie470>(tete)) {
        PondereCandidat(85, true);
        return true;
    }
    if (autre->DonneNoyau()->ANiveau1A4()) return false;
    PondereCandidat(50, true);
    return true;
}

bool AdjectifAccepteComplementIntroduit(SArbre* noeud, SArbre* autre)
{
    if (!EstCategorie(noeud, 51) || noeud->ADeterminant()) return false;
    if (EstNoeud424OuVerbeSansTrait2525(noeud, autre) || !VerifieComplementIntroduit(noeud, autre, false)) return false;
    return autre->DonneCategorie() != 424 || (!ATrait(noeud, 2510) && !ATrait(noeud, 2509) && !ATrait(noeud, 2511));
}

// ---- The rule conditions. ----

bool ConditionComplementIntroduit(SArbre* tete, SArbre* autre)
{
    return VerifieComplementIntroduit(tete, autre, true);
}

bool ConditionComplement83(SArbre* tete, SArbre* autre)
{
    return VerifieComplement83(tete, autre, true);
}

bool ConditionComplement91Adjectival(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    const bool m = DeClasse(autre, 636);
    bool etape2 = true;
    if (EstCategorie(tete, 51)) {
        if (m && ATrait(tete, 2537) && !ATrait(tete, 434) && OctetTraitMot(tete->DonneNoyau(), 2537) == 128)
            return false;
        if (autre->DonneCategorie() == 391) {
            if (!EstLexie(autre, 844) && !(EstCategorie(autre, 68) && notation_conditions::AUnSens(autre, 1677)))
                return false;
            if (SArbre* d = FilsGauche(autre, fonction::determinant); d != nullptr && !ATrait(d, 1066)) return false;
            if (tete->DonneFinNoyau() != autre->DonneDebut()) return false;
        }
        if (!m) {
            if (VerifieComplementIntroduit(tete, autre, false)) return false;
            etape2 = false;
        }
    }
    if (etape2 && m && EstCategorie(autre, 133) && !autre->FonctionsFilsParmi(nullptr, nullptr, false, 227))
        return false;
    if (FilsGauche(autre, 216) != nullptr || PrecedeNomTrait2058AvecLexie189(tete, autre)) return false;
    SArbre* determinant = FilsGauche(tete, fonction::determinant);
    if (ATrait(determinant, 1072) && !autre->EstDetache())
        PondereCandidat(50, true);
    else if (EstCategorie(tete, 208) && (notation_conditions::CooccurrencesPaire() & (m ? 0x50 : 0x40)) != 0)
        PondereCandidat(50, true);
    PondereCandidat(75, AComplementDroit206EtAutreNeutre(tete, autre));
    return true;
}
