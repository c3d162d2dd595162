// Tests on bare codes and on the writer's profile in the settings, and the
// code tests of the cooccurrence checks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/CodesCooccurrence.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesForces.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/TableHomophones.h"
#include "settings/_Reglages.h"

namespace {

// A current analyser whose settings the test changes field by field; the
// predicates read them at every call.
struct ReglagesDuTest {
    ReglagesDuTest()
    {
        InstallePredicats();
        analyseur.Initialise();
        if (analyseur.DonneAnalex() != nullptr) analyseur.DonneAnalex()->MetsReglages(&reglages);
    }
    ~ReglagesDuTest()
    {
        if (analyseur.DonneAnalex() != nullptr) analyseur.DonneAnalex()->MetsReglages(nullptr);
    }
    Analyseur analyseur;
    _Reglages reglages;
    Analyseur::Courant courant{&analyseur};
};

TEST(CodesEtReglages, CategoryCodeTests)
{
    const struct {
        bool (*test)(uint16_t);
        std::vector<uint16_t> oui, non;
    } cas[] = {
        {&EstCategoriePronomRelatif, {126, 128, 130, 136, 138, 140, 142, 143, 145}, {127, 129, 146}},
        {&EstCategorie174_152_153_175, {152, 153, 174, 175}, {151, 154, 176}},
        {&EstCategorie190a193_195_204_197, {190, 193, 195, 197, 204}, {189, 194, 196, 205}},
        {&EstCategoriePreposition4_8_7_43, {4, 7, 8, 43}, {5, 6, 42}},
        {&EstCategorie437Ou328, {437, 328}, {436, 329}},
        {&EstCategorie176a180_189_191_197_196, {176, 180, 189, 191, 196, 197}, {175, 181, 190, 198}},
        {&EstCategorie14_152_186, {14, 152, 186}, {13, 153, 185}},
        {&EstCategorie211_212_51_130_12, {12, 51, 130, 211, 212}, {11, 52, 210, 213}},
        {&EstCategorie529a572Ou134, {529, 550, 572, 134}, {528, 573, 133}},
        {&EstConditionCooc2364, {2364}, {2363, 2365, 316}},
    };
    for (const auto& c : cas) {
        for (uint16_t code : c.oui) EXPECT_TRUE(c.test(code)) << code;
        for (uint16_t code : c.non) EXPECT_FALSE(c.test(code)) << code;
    }
}

// The rule groups the writer's profile opens: a native writer at skill 0
// gets the level-1 rules, at skill 1 not; the strict form asks for a
// non-native writer.
TEST(CodesEtReglages, SettingsOfTheWritersProfile)
{
    ReglagesDuTest essai;
    ASSERT_NE(essai.analyseur.DonneAnalex(), nullptr);
    _Reglages& reglages = essai.reglages;
    const struct {
        uint8_t nonFrancophone, habilete, region;
        bool niveau1, strict, egale0, autreQue2, region3;
    } cas[] = {
        {0, 0, 0, true, false, true, true, false},   {0, 1, 3, false, false, false, true, true},
        {0, 2, 3, false, false, false, false, true}, {1, 0, 3, true, true, true, true, false},
        {1, 1, 0, true, true, false, true, false},   {1, 2, 0, false, false, false, false, false},
    };
    for (const auto& c : cas) {
        reglages.auteur.nonFrancophone = c.nonFrancophone;
        reglages.auteur.habilete = c.habilete;
        reglages.auteur.region = c.region;
        const std::string lieu = std::to_string(c.nonFrancophone) + "/" + std::to_string(c.habilete);
        EXPECT_EQ(PermetReglesNiveau1(), c.niveau1) << lieu;
        EXPECT_EQ(PermetReglesNiveau1Strict(), c.strict) << lieu;
        EXPECT_EQ(HabileteEgale0(), c.egale0) << lieu;
        EXPECT_EQ(HabileteAutreQue2(), c.autreQue2) << lieu;
        EXPECT_EQ(RegionEgale3SansNonFrancophone(), c.region3) << lieu;
    }
}

// The settings tests that gate rule groups, on profiles that tell their
// conditions apart; the forced forms hold whatever the profile when forced.
TEST(CodesEtReglages, SettingsThatGateRuleGroups)
{
    ReglagesDuTest essai;
    ASSERT_NE(essai.analyseur.DonneAnalex(), nullptr);
    _Reglages& reglages = essai.reglages;
    const struct {
        bool (*test)();
        const char* nom;
    } tests[] = {
        {&ReglageSecondOctetEgal2, "ReglageSecondOctetEgal2"},
        {&NonFrancophoneHabilete0, "NonFrancophoneHabilete0"},
        {&FrancophoneHabilete2, "FrancophoneHabilete2"},
        {&FrancophoneRegion3HorsHabilete2, "FrancophoneRegion3HorsHabilete2"},
        {&FrancophoneHabilete0Region3, "FrancophoneHabilete0Region3"},
        {&HorsHabilete2SaufFrancophoneRegion3, "HorsHabilete2SaufFrancophoneRegion3"},
        {&FrancophoneAutreRegionHorsHabilete2, "FrancophoneAutreRegionHorsHabilete2"},
    };
    // Expected answers, in the order of `tests`.
    const struct {
        uint8_t nonFrancophone, habilete, region;
        bool attendu[7];
    } cas[] = {
        {0, 0, 0, {false, false, false, false, false, true, false}},
        {0, 0, 3, {false, false, false, true, true, false, false}},
        {0, 1, 3, {false, false, false, true, false, false, false}},
        {0, 2, 3, {true, false, true, false, false, false, false}},
        {0, 2, 0, {true, false, true, false, false, false, false}},
        {0, 1, 2, {false, false, false, false, false, true, true}},
        {0, 2, 2, {true, false, true, false, false, false, false}},
        {1, 0, 3, {false, true, false, false, false, true, false}},
        {1, 1, 3, {false, false, false, false, false, true, false}},
        {1, 2, 3, {true, false, false, false, false, false, false}},
        {1, 1, 2, {false, false, false, false, false, true, false}},
    };
    for (const auto& c : cas) {
        reglages.auteur.nonFrancophone = c.nonFrancophone;
        reglages.auteur.habilete = c.habilete;
        reglages.auteur.region = c.region;
        const std::string lieu =
            std::to_string(c.nonFrancophone) + "/" + std::to_string(c.habilete) + "/" + std::to_string(c.region);
        for (std::size_t i = 0; i < std::size(tests); ++i)
            EXPECT_EQ(tests[i].test(), c.attendu[i]) << tests[i].nom << " " << lieu;
    }

    // A non-native writer at skill 1: the level-1 rules are open, the
    // native-at-skill-0 group is not.
    reglages.auteur.nonFrancophone = 1;
    reglages.auteur.habilete = 1;
    reglages.auteur.region = 0;
    EXPECT_TRUE(ForceOuPermetReglesNiveau1(false));
    EXPECT_FALSE(ForceOuFrancophoneHabilete0(false));
    EXPECT_TRUE(ForceOuFrancophoneHabilete0(true));
    reglages.auteur.habilete = 2;
    EXPECT_FALSE(ForceOuPermetReglesNiveau1(false));
    EXPECT_TRUE(ForceOuPermetReglesNiveau1(true));
    reglages.auteur.nonFrancophone = 0;
    reglages.auteur.habilete = 0;
    EXPECT_TRUE(ForceOuFrancophoneHabilete0(false));

    // Familiar words: skill below 2 and both alerts set.
    const struct {
        uint8_t habilete, niveaux, familiers;
        bool attendu;
    } familiers[] = {
        {0, 1, 1, true}, {1, 1, 1, true}, {2, 1, 1, false}, {1, 0, 1, false}, {1, 1, 0, false},
    };
    for (const auto& c : familiers) {
        reglages.auteur.habilete = c.habilete;
        reglages.niveaux.alerterNiveauxDeLangue = c.niveaux;
        reglages.niveaux.alerterFamiliers = c.familiers;
        EXPECT_EQ(AlerteFamiliersHorsHabilete2(), c.attendu)
            << int(c.habilete) << "/" << int(c.niveaux) << "/" << int(c.familiers);
    }
}

// Never for identical pairs; only with x 4, y 1 and a singular first
// number; then the first person against a third, or a second singular.
TEST(CodesEtReglages, ToleratedPersonAgreements)
{
    for (uint8_t x : {0, 4, 7})
        for (uint8_t y : {0, 1}) EXPECT_FALSE(AccordPersonneTolere(1, 1, 1, 1, x, y)) << int{x} << " " << int{y};
    EXPECT_TRUE(AccordPersonneTolere(1, 4, 1, 2, 4, 1));
    EXPECT_FALSE(AccordPersonneTolere(2, 4, 1, 2, 4, 1));  // not the first person
    EXPECT_FALSE(AccordPersonneTolere(1, 4, 2, 2, 4, 1));  // first number plural
    EXPECT_FALSE(AccordPersonneTolere(1, 4, 1, 2, 3, 1));
    EXPECT_FALSE(AccordPersonneTolere(1, 4, 1, 2, 4, 0));
    EXPECT_TRUE(AccordPersonneTolere(1, 2, 1, 1, 4, 1));
    EXPECT_FALSE(AccordPersonneTolere(1, 2, 1, 2, 4, 1));  // second person plural
}

// Not symmetric: (45, 51) is accepted, (51, 45) is not.
TEST(CodesEtReglages, CategoryPairsOfACooccurrence)
{
    EXPECT_TRUE(CategoriesCompatiblesPourCooccurrence(45, 51));
    EXPECT_FALSE(CategoriesCompatiblesPourCooccurrence(51, 45));
    for (uint16_t c : {45, 51, 68, 73, 208, 390, 391, 405, 407, 437, 420, 424})
        EXPECT_TRUE(CategoriesCompatiblesPourCooccurrence(45, c)) << c;
    for (uint16_t c : {391, 405, 407, 437, 390, 420}) EXPECT_TRUE(CategoriesCompatiblesPourCooccurrence(51, c)) << c;
    for (uint16_t c : {51, 208, 405, 407, 391}) EXPECT_TRUE(CategoriesCompatiblesPourCooccurrence(68, c)) << c;
    EXPECT_TRUE(CategoriesCompatiblesPourCooccurrence(1, 391));
    EXPECT_TRUE(CategoriesCompatiblesPourCooccurrence(73, 405));
    EXPECT_FALSE(CategoriesCompatiblesPourCooccurrence(68, 45));
    EXPECT_FALSE(CategoriesCompatiblesPourCooccurrence(1, 405));
    EXPECT_FALSE(CategoriesCompatiblesPourCooccurrence(208, 391));
}

// Without a lexicon no entry holds a lexeme; number 0 never matches.
TEST(CodesEtReglages, KnownLexemeIndexWithoutALexicon)
{
    for (int32_t n : {0, 1, 27, -5}) EXPECT_EQ(IndexLexieConnue(n), -1) << n;
}

}  // namespace

// The settings tests of the homophone rows resolve by the rows' names and
// read the settings of the analyser under way: a native writer of region 3
// loses the row of «été» read as «était» (PermetReglesNiveau1HorsRegion3)
// and keeps the rows under the skill test.
TEST(CodesEtReglages, SettingsTestsOfTheHomophoneRows)
{
    ReglagesDuTest essai;
    ASSERT_NE(essai.analyseur.DonneAnalex(), nullptr);
    const char* const noms[] = {"PermetReglesNiveau1Habilete",  "PermetReglesNiveau1",
                                "PermetReglesNiveau1Strict",    "PermetReglesNiveau0",
                                "EstRegion3Francophone",        "EstRegion3FrancophoneNiveau1",
                                "EstRegion3FrancophoneNiveau0", "PermetReglesNiveau1HorsRegion3",
                                "AlerteFamiliersNiveau1",       "EstAutreRegionFrancophoneNiveau1"};
    std::vector<ConditionHomophoneSeule> tests;
    for (const char* nom : noms) {
        LigneHomophone l;
        l.lexieConnue = 185;
        l.premierEnsemble = PaqueteNumeros({185});
        l.noDetection = 48;
        l.categorieDetection = 135;
        l.message = "m";
        l.conditionSeule = nom;
        const std::vector<uint8_t> octets = TableHomophones::Ecris({l});
        TableHomophones table;
        ASSERT_TRUE(table.Lis(octets.data(), octets.size(), nullptr));
        ASSERT_EQ(table.DonneLignes().size(), 1u) << nom;
        tests.push_back(table.DonneLignes()[0].testSeul);
        ASSERT_NE(tests.back(), nullptr) << nom;
    }
    const struct {
        uint8_t nonFrancophone, habilete, region, alertes;
        const char* attendus;  // one digit per test, in the order of the names
    } profils[] = {
        {0, 1, 0, 1, "1000000110"}, {0, 1, 3, 0, "1000110000"}, {1, 0, 3, 1, "1111000110"},
        {0, 0, 2, 0, "1101000101"}, {0, 2, 3, 1, "0000100000"}, {0, 0, 3, 0, "1101111000"},
    };
    for (const auto& p : profils) {
        essai.reglages.auteur.nonFrancophone = p.nonFrancophone;
        essai.reglages.auteur.habilete = p.habilete;
        essai.reglages.auteur.region = p.region;
        essai.reglages.niveaux.alerterNiveauxDeLangue = p.alertes;
        essai.reglages.niveaux.alerterFamiliers = p.alertes;
        for (std::size_t i = 0; i < tests.size(); ++i)
            EXPECT_EQ(tests[i](), p.attendus[i] == '1') << noms[i] << " " << p.attendus;
    }
}

// The settings tests under the names the rules give them answer as their
// owners; the familiar-usage remarks (pass flag clear) open only to a native
// writer at skill 0.
TEST(CodesEtReglages, SettingsAliasesAnswerAsTheirOwners)
{
    ReglagesDuTest essai;
    ASSERT_NE(essai.analyseur.DonneAnalex(), nullptr);
    _Reglages& reglages = essai.reglages;
    for (uint8_t nonFrancophone = 0; nonFrancophone <= 1; ++nonFrancophone)
        for (uint8_t habilete = 0; habilete <= 2; ++habilete) {
            reglages.auteur.nonFrancophone = nonFrancophone;
            reglages.auteur.habilete = habilete;
            const std::string lieu = std::to_string(nonFrancophone) + "/" + std::to_string(habilete);
            EXPECT_EQ(EstNonFrancophoneHabileteZero(), NonFrancophoneHabilete0()) << lieu;
            EXPECT_EQ(EstNonFrancophoneHabileteZero(), nonFrancophone == 1 && habilete == 0) << lieu;
            EXPECT_EQ(ForceOuFrancophoneHabilete0(false), nonFrancophone == 0 && habilete == 0) << lieu;
        }
}
