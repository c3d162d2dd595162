// The start-up of the predicate library, the settings its word tests read,
// and the rule-base conditions with their installable inner tests.

#include "engine/predicates/ConditionsBaseRegles.h"

#include <gtest/gtest.h>

#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/TestsBaseRegles.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/PredicatsLexicaux.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

// Checks conditions on small hand-built nodes, through two fixtures: one makes bare words with a
// category, a span and a weight, the other makes readings with traits, number and moods. A
// condition can answer twice, by its return value and by the weight factor it leaves on the
// current candidate. A test that reads that factor therefore needs a current analyser and a reset
// candidate first. Inner tests are installed for the whole process, so each fixture instance built
// on this class removes them when its test ends.
class ConditionsBaseRegles : public ::testing::Test {
protected:
    // The installed tests are given by the address of a local of the test body, which is gone by
    // now. Removing them here also covers a test that stopped at a failed assertion.
    void TearDown() override { InstalleTestsBaseRegles(nullptr); }
    // The word gets no form and no lexeme, so a case built on this leaf stands for a reading
    // without traits. Word and node both live in the fixture's heap and are not freed one by one.
    SArbre* Feuille(uint16_t categorie, int debut, int fin)
    {
        Mot* m = new (&tas) Mot();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(fin);
        m->MetsPoids(128);
        return new (&tas) SArbre(m, &tas);
    }
    // A child right of the head (sorte 2) or left of it (1).
    SArbre* Avec(SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte = 2)
    {
        // The result is checked because a refused child would leave the node bare, and a case
        // could then give its answer for the wrong reason.
        EXPECT_TRUE(noeud->AjouteFilsEnTete(fils, fonction, &tas, sorte, 0));
        return noeud;
    }
    Tas tas{65536, 65536};
    // Not initialised: the tests that make it current only need the candidate it provides.
    Analyseur analyseur;
};

// Follows the settings through three states: no current analyser, a current one with its own
// block, then the same one with the block detached.
TEST_F(ConditionsBaseRegles, StartUpInstallsTheRecordsAndTheSettingsOfTheSentence)
{
    InstallePredicats();
    // Compares function addresses, which shows that the start-up filled the record with this
    // library's own predicate.
    EXPECT_EQ(DonnePredicatsLexicaux().verbeConjugue, &MotEstVerbeConjugue);
    _Reglages defaut;
    MetsReglagesParDefaut(defaut);
    // No analyser on this thread: the defaults.
    EXPECT_TRUE(DonneReglagesPredicats() == defaut);
    // An analyser whose lexical analyser follows a block: that block.
    Analyseur a;
    a.Initialise();
    ASSERT_NE(a.DonneAnalex(), nullptr);
    _Reglages propres = defaut;
    propres.tolerances.tolereNeManquant = 1;
    a.DonneAnalex()->MetsReglages(&propres);
    {
        Analyseur::Courant courant(&a);
        // Same address, not just equal values: the predicates read the caller's block itself, so
        // it must outlive its use.
        EXPECT_EQ(&DonneReglagesPredicats(), &propres);
        // Detaching brings the defaults back while the analyser is still current. It also drops
        // the pointer before the block dies, since locals are destroyed in reverse order and the
        // block goes before the analyser.
        a.DonneAnalex()->MetsReglages(nullptr);
        EXPECT_TRUE(DonneReglagesPredicats() == defaut);
    }
    // The lexical record belongs to the process, so it is withdrawn rather than left to the tests
    // that follow.
    InstallePredicatsLexicaux(nullptr);
}

// With no inner test installed the conditions accept, but the weighting that belongs to the
// condition itself still applies.
TEST_F(ConditionsBaseRegles, NeutralUntilTheRuleBaseInstallsItsTests)
{
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    SArbre* sujet = Feuille(45, 0, 1);
    SArbre* noeud = Feuille(51, 2, 3);
    c->Reinitialise();
    EXPECT_TRUE(SujetAccepteAttribut(sujet, noeud));
    // 128 is the full factor left by the reset: this acceptance costs nothing.
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_TRUE(SujetApresVerbeAccepteAttribut(sujet, noeud));
    // No reset comes between the two calls, so this starts from the 128 checked above: 128 * 25 /
    // 100 = 32.
    EXPECT_EQ(c->facteurPoids, 32);  // 25 %
    // The title head test is the library's own: a leaf without trait 1183
    // or 1184 is no title head.
    EXPECT_FALSE(NoyauTitreNonPrecede(noeud));
    // Nothing is expected of the result; the call only has to return when no diagnostic writer is
    // installed.
    EcritDiagnosticMot(noeud, noeud->DonneNoyau());
    EXPECT_FALSE(SujetAccepteAttribut(nullptr, noeud));
    EXPECT_FALSE(ComplementNumeralAdmis(noeud, nullptr));
}

// The lambdas below capture nothing and count here. Only the next test increments these counters,
// and its expectations are totals since the program started.
int gAccords = 0;
int gDiagnostics = 0;

// The rule base installs its own TestsBaseRegles (engine/rules/admissions/TestsDeLaBase.h),
// which this library does not link: these tests install theirs.
class ConditionsBaseReglesCoutureDEssai : public ConditionsBaseRegles {};

// The two installed tests give opposite answers, so the result alone tells which one a subject was
// sent to.
TEST_F(ConditionsBaseReglesCoutureDEssai, SubjectsOfCategory113TakeTheSharedAgreementTest)
{
    TestsBaseRegles tests;
    tests.accordSujetAttribut = [](SArbre*, SArbre*) {
        ++gAccords;
        return false;
    };
    tests.sujetAttribut = [](SArbre*, SArbre*) {
        // Acts on the current candidate, so the condition must be called while an analyser is
        // current.
        PondereCandidat(50, true);
        return true;
    };
    tests.ecritDiagnosticMot = [](SArbre*, Mot*) { ++gDiagnostics; };
    tests.motAvantTitre = [](const Mot*) { return true; };
    InstalleTestsBaseRegles(&tests);
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    SArbre* sujet113 = Feuille(113, 0, 1);
    SArbre* noeud = Feuille(51, 2, 3);
    c->Reinitialise();
    EXPECT_FALSE(SujetAccepteAttribut(sujet113, noeud));
    EXPECT_FALSE(SujetApresVerbeAccepteAttribut(sujet113, noeud));
    // One call from each condition: both send a subject of category 113 to the shared agreement
    // test.
    EXPECT_EQ(gAccords, 2);
    // Still full after both refusals: the 25 % of the after-verb condition is not applied when the
    // agreement test says no.
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_TRUE(SujetAccepteAttribut(Feuille(45, 0, 1), noeud));
    // A subject of category 45 goes to the other test, whose weighting shows: 128 * 50 / 100 = 64.
    EXPECT_EQ(c->facteurPoids, 64);
    EcritDiagnosticMot(noeud, noeud->DonneNoyau());
    EXPECT_EQ(gDiagnostics, 1);
}

TEST_F(ConditionsBaseReglesCoutureDEssai, NumeralAndItsComplement)
{
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    struct Cas {
        const char* quoi;
        SArbre* a;
        SArbre* b;
        bool attendu;
        uint8_t poids;
    };
    SArbre* f91 = Feuille(45, 5, 6);
    // Each case has nodes of its own, because adding a child changes the node. The two cases of
    // category 71 belong together: accepted, the node brings the factor down to 108; refused for
    // its child 134, it leaves 128.
    const Cas cas[] = {
        {"plain", Feuille(69, 0, 1), Feuille(45, 1, 2), true, 128},
        {"number node weighed", Feuille(71, 0, 1), Feuille(45, 1, 2), true, 108},
        {"number with a right child 134", Avec(Feuille(71, 0, 1), Feuille(45, 2, 3), 134), Feuille(45, 1, 2), false,
         128},
        {"complement with a left child 216", Feuille(69, 0, 1), Avec(Feuille(45, 2, 3), Feuille(35, 1, 2), 216, 1),
         false, 128},
        {"right child 44", Avec(Feuille(69, 0, 1), Feuille(45, 2, 3), 44), Feuille(45, 1, 2), false, 128},
        {"right child 91 without trait 1064", Avec(Feuille(69, 0, 1), f91, 91), Feuille(45, 1, 2), false, 128},
    };
    for (const Cas& k : cas) {
        // Without this reset the 108 of the second case would carry over into the third, which
        // expects 128.
        c->Reinitialise();
        EXPECT_EQ(ComplementNumeralAdmis(k.a, k.b), k.attendu) << k.quoi;
        EXPECT_EQ(c->facteurPoids, k.poids) << k.quoi;
    }
    TestsBaseRegles tests;
    // The pair tested below has the categories and spans of the "plain" case accepted above, so
    // the refusal can only come from this installed exclusion.
    tests.exclusionComplementNumeral = [](SArbre*, SArbre*) { return true; };
    InstalleTestsBaseRegles(&tests);
    EXPECT_FALSE(ComplementNumeralAdmis(Feuille(69, 0, 1), Feuille(45, 1, 2)));
}

// A reading whose number and moods the test gives.
class MotMorphoEssai : public Mot {
public:
    // Both values are fixed here and reach the conditions through the virtual getters, so a test
    // needs no inflection data to choose a number or a mood.
    MotMorphoEssai(uint16_t nombre, uint16_t modes) : monNombre(nombre), mesModes(modes) {}
    uint16_t DonneNombre() const override { return monNombre; }
    uint16_t DonneModes() const override { return mesModes; }

private:
    uint16_t monNombre;
    uint16_t mesModes;
};

class ConditionsNoeuds : public LecturesEssai {
protected:
    ConditionsNoeuds() : LecturesEssai({}) {}
    // Each node covers tokens 0 to 1, whatever its role; a test where position matters must set
    // the span afterwards. The word receives the address of the lexeme that the base fixture
    // returns, so that lexeme has to last as long as the node.
    SArbre* Noeud(uint16_t categorie, std::vector<TraitLexie> traits, uint16_t nombre, uint16_t modes = 0)
    {
        Mot* m = new (&tas) MotMorphoEssai(nombre, modes);
        m->Initialise(0, 1, "mot", "mot", 3, 0, &Lexie(categorie, std::move(traits)));
        return new (&tas) SArbre(m, &tas);
    }
};

TEST_F(ConditionsNoeuds, PartitiveOrPluralDeterminer)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        uint16_t nombre;
        bool admet254;
        bool attendu;
    };
    // Number 3 stands for either number and is refused here, so a determiner must be strictly
    // plural (2). The last row shows that plural and trait 1064 are not enough without the
    // determiner's category, even with 254 admitted.
    const Cas cas[] = {
        {"node category 255", 255, {}, 1, false, true},
        {"category 254 not asked", 254, {}, 2, false, false},
        {"category 254 asked", 254, {}, 2, true, true},
        {"plural determiner with trait 1064", 53, {T(1064)}, 2, false, true},
        {"singular determiner with trait 1064", 53, {T(1064)}, 1, false, false},
        {"determiner of either number", 53, {T(1064)}, 3, false, false},
        {"plural determiner without trait 1064", 53, {T(1066)}, 2, false, false},
        {"plural noun with trait 1064", 45, {T(1064)}, 2, true, false},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(EstCategorie255OuDeterminantPluriel(Noeud(k.categorie, k.traits, k.nombre), k.admet254), k.attendu)
            << k.quoi;
    EXPECT_FALSE(EstCategorie255OuDeterminantPluriel(nullptr, true));
}

TEST_F(ConditionsNoeuds, ATitleHeadWithNothingBeforeIt)
{
    // Traits 1184 and 1125 with a right child of function 41; left
    // children of function 138 only (the condition asks the title test
    // without admitting others).
    const auto titre = [&](uint16_t fonctionGauche) {
        // The result is a title head in every call; only the left child varies, and 0 means none.
        // A refusal further down thus comes from what precedes the head.
        SArbre* n = Noeud(45, {T(1184), T(1125)}, 1);
        EXPECT_TRUE(n->AjouteFilsEnTete(Noeud(45, {}, 1), 41, &tas, 2, 0));
        if (fonctionGauche != 0) {
            EXPECT_TRUE(n->AjouteFilsEnTete(Noeud(51, {}, 1), fonctionGauche, &tas, 1, 0));
        }
        return n;
    };
    EXPECT_TRUE(NoyauTitreNonPrecede(titre(0)));
    // A left child of function 138 does not count as preceding the title, while one of function 23
    // does.
    EXPECT_TRUE(NoyauTitreNonPrecede(titre(138)));
    EXPECT_FALSE(NoyauTitreNonPrecede(titre(23)));
    // A title head without the complements a title takes.
    EXPECT_FALSE(NoyauTitreNonPrecede(Noeud(45, {T(1184)}, 1)));
    EXPECT_FALSE(NoyauTitreNonPrecede(nullptr));
}

TEST_F(ConditionsNoeuds, IndicativeSubjunctiveOrConditionalMood)
{
    struct Cas {
        uint16_t modes;
        bool attendu;
    };
    // The moods are bits and one accepted bit is enough. The answers match a mask of 7: 8 | 2 is
    // 10 and 10 & 7 = 2, accepted; 16 | 32 is 48 and 48 & 7 = 0, refused.
    const Cas cas[] = {{1, true}, {2, true}, {4, true}, {8 | 2, true}, {8, false}, {16 | 32, false}, {0, false}};
    for (const Cas& k : cas)
        EXPECT_EQ(EstIndicatifSubjonctifOuConditionnel(Noeud(151, {}, 1, k.modes)), k.attendu) << k.modes;
    EXPECT_FALSE(EstIndicatifSubjonctifOuConditionnel(nullptr));
}

TEST_F(ConditionsNoeuds, NounGroupIntroducedWithAQuantifier)
{
    // "de ces quelques livres": the introducer at the group's start, the
    // determiner right after it, a quantifier, the noun with trait 1069
    // valued 0x80.
    struct Groupe {
        // The defaults describe the accepted group, so each case below names only the fields it
        // changes.
        int debutIntroducteur = 0;
        int debutDeterminant = 1;
        std::vector<TraitLexie> traitsDeterminant = {T(1066)};
        uint16_t nombreDeterminant = 2;
        bool quantifiant = true;
        // Trait 1190 valued through the cooccurrence weights (none here)
        // gives trait 1069 another value than 0x80.
        bool autreValeur1069 = false;
    };
    auto construis = [&](const Groupe& g) {
        std::vector<TraitLexie> traits = {T(1069)};
        if (g.autreValeur1069) traits.push_back(T(1190, 2704));
        SArbre* n = Noeud(45, traits, 2);
        // The noun's node is widened to the whole group, from 0 to 4, because the condition
        // compares the introducer's start with the group's.
        n->MetsEtendue(0, 4);
        auto place = [&](SArbre* x, int debut) {
            x->MetsEtendue(static_cast<uint32_t>(debut), static_cast<uint32_t>(debut + 1));
            return x;
        };
        // Right children first: each is put in front of the others.
        if (g.quantifiant) {
            EXPECT_TRUE(n->AjouteFilsEnTete(place(Noeud(71, {}, 2), 2), 197, &tas, 1, 0));
        }
        EXPECT_TRUE(n->AjouteFilsEnTete(place(Noeud(53, g.traitsDeterminant, g.nombreDeterminant), g.debutDeterminant),
                                        110, &tas, 1, 0));
        // Added last, so it ends up first: the left children then read 227, 110, 197, at tokens 0,
        // 1 and 2 by default.
        EXPECT_TRUE(n->AjouteFilsEnTete(place(Noeud(5, {}, 0), g.debutIntroducteur), 227, &tas, 1, 0));
        return n;
    };
    struct Cas {
        const char* quoi;
        Groupe groupe;
        bool attendu;
    };
    // The two position cases break one rule each. With introducer 1 and determiner 2 the pair
    // stays adjacent but no longer opens the group at 0; with determiner 2 alone the introducer
    // ends at 1 and leaves a gap. Unlike the determiner test above, number 3 is accepted here.
    const Cas cas[] = {
        {"the whole group", {}, true},
        {"a determiner of either number", {.nombreDeterminant = 3}, true},
        {"a singular determiner", {.nombreDeterminant = 1}, false},
        {"a determiner without trait 1066", {.traitsDeterminant = {T(1064)}}, false},
        {"an introducer inside the group", {.debutIntroducteur = 1, .debutDeterminant = 2}, false},
        {"a determiner apart from the introducer", {.debutDeterminant = 2}, false},
        {"no quantifier", {.quantifiant = false}, false},
        {"trait 1069 of another value", {.autreValeur1069 = true}, false},
    };
    for (const Cas& k : cas) EXPECT_EQ(GroupeNominalIntroduitAvecQuantifiant(construis(k.groupe)), k.attendu) << k.quoi;
    // The noun has the right trait and number but no children, so the trait alone does not make
    // such a group.
    EXPECT_FALSE(GroupeNominalIntroduitAvecQuantifiant(Noeud(45, {T(1069)}, 2)));
    EXPECT_FALSE(GroupeNominalIntroduitAvecQuantifiant(nullptr));
}

}  // namespace
