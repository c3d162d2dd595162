// The quantity-group analysis on fixture groups: the entry gate, the early
// steps, the cases with a determiner that the agreement conditions read, the
// weightings with and without `ponderer`, the seam it is installed behind,
// and the lexicon's tree-test hook that the cooccurrence test and the
// semantic tagger ask.

#include "engine/rules/conditions/AnalyseQuantite.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/ReglesArbrePredicats.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

// The verdict, the five flags as "f1f2f3f4f5" digits, and the candidate's
// weight after the call.
struct Resultat {
    bool verdict;
    std::string drapeaux;
    int poids;
    bool operator==(const Resultat&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Resultat& r)
{
    return os << (r.verdict ? "true " : "false ") << r.drapeaux << " " << r.poids;
}

// The first category of a class.
uint16_t MembreDe(int classe)
{
    for (int c = 0; c < kNbCategoriesClassees; ++c)
        if (EstCategorieDeClasse(c, classe)) return static_cast<uint16_t>(c);
    ADD_FAILURE() << "class " << classe << " has no member";
    return 0;
}

class AnalyseQuantite : public CandidatEssai {
protected:
    // The lexical tests, by which a reading computes whether it is a
    // measure word.
    static void SetUpTestSuite() { InstallePredicats(); }
    void SetUp() override
    {
        CandidatEssai::SetUp();
        InstalleAnalyseQuantite();
    }
    void TearDown() override
    {
        InstalleAnalyseGroupeDeQuantite(nullptr);
        CandidatEssai::TearDown();
    }

    Resultat Analyse(SArbre* n, bool apres, bool ponderer)
    {
        Frais();
        bool f[5] = {};
        const bool verdict = AnalyseGroupeQuantite(n, apres, ponderer, f);
        std::string d;
        for (bool b : f) d += b ? '1' : '0';
        return {verdict, d, Poids()};
    }

    // A quantity head (trait 1166 opens the gate) with the traits given.
    SArbre* Tete1166(std::vector<TraitLexie> traits = {}, int lexie = 0, uint16_t categorieArbre = 0)
    {
        traits.push_back(T(1166));
        return N({.lexie = lexie, .traits = traits, .categorieArbre = categorieArbre});
    }
    // A determiner of node category 53.
    SArbre* Det(std::vector<TraitLexie> traits, uint16_t nombre, uint16_t genre = 1)
    {
        return N({.categorie = 53, .traits = traits, .genre = genre, .nombre = nombre});
    }
    // The children are put in front: the right ones first, then the left
    // ones, each side from its last child to its first.
    SArbre* Gauche(SArbre* n, SArbre* fils, uint16_t fonction) { return Avec(n, fils, fonction, 1); }
    SArbre* Droite(SArbre* n, SArbre* fils, uint16_t fonction) { return Avec(n, fils, fonction, 2); }
};

TEST_F(AnalyseQuantite, AHeadThatIsNoQuantityWordIsNeverAGroupAndItsFlagsAreLeft)
{
    // Trait 1176 does not open the gate; a complement of
    // function 85 does not either.
    const std::vector<std::pair<const char*, SArbre*>> noeuds = {
        {"trait 1176", N({.traits = {T(1176)}})},
        {"trait 1176 on node category 386", N({.traits = {T(1176)}, .categorieArbre = 386})},
        {"a plain noun with a complement of 85", Droite(N({}), F(45, 1), 85)},
        {"an adjective with a determiner", Gauche(N({.categorie = 51}), Det({T(1066)}, 2), 110)},
    };
    for (const auto& [quoi, n] : noeuds) {
        Frais();
        bool f[5] = {true, true, true, true, true};
        EXPECT_FALSE(AnalyseGroupeQuantite(n, true, true, f)) << quoi;
        for (bool b : f) EXPECT_TRUE(b) << quoi;
        EXPECT_EQ(Poids(), 128);
    }
    // The seam writes the flags false first, for the callers that read them
    // after a refusal.
    bool f[5] = {true, true, true, true, true};
    EXPECT_FALSE(AnalyseGroupeDeQuantite(N({.traits = {T(1176)}}), true, true, f));
    for (bool b : f) EXPECT_FALSE(b);
    EXPECT_FALSE(AnalyseGroupeDeQuantite(nullptr, true, true, f));
}

TEST_F(AnalyseQuantite, AMeasureWordOpensTheGateAsTrait1166Does)
{
    // A bare number or numeral is a measure word, a plain noun is not;
    // the reading's computed value 32 is read when it is known.
    EXPECT_EQ(Analyse(N({.categorie = 71, .categorieArbre = 386}), false, false), (Resultat{true, "01000", 128}));
    EXPECT_EQ(Analyse(N({.categorie = 69, .categorieArbre = 386}), false, false), (Resultat{true, "01000", 128}));
    SArbre* n = N({.categorieArbre = 386});
    EXPECT_FALSE(Analyse(n, false, false).verdict);
    SArbre* connu = N({.categorieArbre = 386});
    connu->DonneNoyau()->MetsValeurCalculee(32, true);
    connu->DonneNoyau()->MetsCalculFait(32, true);
    EXPECT_TRUE(Analyse(connu, false, false).verdict);
}

// Each case with `ponderer` set and clear: with it clear no weight changes,
// and only rule A21's hand-over changes the verdict or a flag.
TEST_F(AnalyseQuantite, TheCasesOfTheAnalysisWithAndWithoutTheWeighting)
{
    struct Cas {
        const char* quoi;
        std::function<SArbre*()> groupe;
        bool apres;
        Resultat avec, sans;
    };
    const std::vector<Cas> cas = {
        {"node category 386", [&] { return Tete1166({}, 0, 386); }, false, {true, "01000", 128}, {true, "01000", 128}},
        {"node category 344",
         [&] { return Gauche(Tete1166({}, 0, 344), Det({}, 1), 110); },
         false,
         {true, "01000", 128},
         {true, "01000", 128}},
        {"a head word of category 91 with a determiner",
         [&] { return Gauche(N({.categorie = 91, .traits = {T(1166)}}), Det({}, 1), 110); },
         false,
         {true, "01000", 128},
         {true, "01000", 128}},
        {"a bare noun without determiner",
         [&] { return Tete1166(); },
         true,
         {false, "00000", 128},
         {false, "00000", 128}},
        {"a bare noun of trait 1176 without dependants",
         [&] { return Tete1166({T(1176)}); },
         true,
         {true, "01100", 128},
         {true, "01100", 128}},
        // Without the left child of 197, rule B11 takes the group.
        {"a plural determiner of 1064",
         [&] { return Gauche(Tete1166({T(533)}), Det({T(1064)}, 2), 110); },
         false,
         {true, "11000", 128},
         {true, "11000", 128}},
        {"a plural determiner of 1064 with a quantifier of 197",
         [&] { return Gauche(Gauche(Tete1166({T(533)}), Det({T(1064)}, 2), 110), F(45), 197); },
         false,
         {false, "00000", 128},
         {false, "00000", 128}},
        {"rule A6",
         [&] { return Gauche(Droite(Tete1166({}, 338), N({.categorieArbre = 424}), 87), Det({T(1066)}, 1), 110); },
         false,
         {true, "10100", 108},
         {true, "10100", 128}},
        // A plural determiner of 1066 and no complement: 30 % (38 of 128).
        {"step 8",
         [&] { return Gauche(Tete1166(), Det({T(1066)}, 2), 110); },
         false,
         {false, "00000", 38},
         {false, "00000", 128}},
        // Step 8's 30 %, then rule A21's 85 % (32 of 38).
        {"rule A21",
         [&] { return Gauche(Gauche(Tete1166({T(576)}), Det({T(1066)}, 2), 110), F(45), 197); },
         false,
         {true, "10000", 32},
         {false, "00000", 128}},
        {"rule A21 on lexeme 696",
         [&] { return Gauche(Gauche(Tete1166({T(576)}, 696), Det({T(1066)}, 2), 110), F(45), 197); },
         false,
         {true, "01000", 38},
         {true, "01000", 128}},
        {"the agreement class on lexeme 757 after a singular determiner of 1064",
         [&] { return Gauche(Tete1166({T(576)}, 757), Det({T(1064)}, 1), 110); },
         false,
         {true, "00100", 128},
         {true, "00100", 128}},
        // The agreement class sets f2 for the epithet of lexeme 446 and hands
        // over; rule B1 accepts with f1.
        {"the agreement class hands over to rule B1",
         [&] {
             SArbre* d = Droite(N({.categorie = 55}), F(45, 2), 156);
             SArbre* n = Droite(Droite(Tete1166({T(576)}), F(45, 3), 238), F(45, 2), 242);
             return Gauche(Gauche(n, N({.categorie = 51, .lexie = 446}), 138), d, 110);
         },
         false,
         {true, "11000", 128},
         {true, "11000", 128}},
        // The first case without determiner: the numeral 1137 with a complement of 106 of trait 574,
        // determined in the plural by a determiner of 1068.
        {"a numeral 1137 without determiner",
         [&] {
             SArbre* x = Gauche(N({.traits = {T(574)}, .debut = 1}), Det({T(1068)}, 2), 110);
             return Droite(N({.categorie = 69, .lexie = 1137}), x, 106);
         },
         false,
         {true, "01100", 128},
         {true, "01100", 128}},
        {"a numeral 1137 whose complement has a determiner of 1066",
         [&] {
             SArbre* x = Gauche(N({.traits = {T(574)}, .debut = 1}), Det({T(1066)}, 2), 110);
             return Droite(N({.categorie = 69, .lexie = 1137}), x, 106);
         },
         false,
         {false, "00000", 128},
         {false, "00000", 128}},
        // Rule A19: a fraction whose complement of class 636 has a sense of
        // 1862 and semantic trait 1828, determined in the singular by 1066.
        {"a fraction",
         [&] {
             SArbre* c85 = N({.sens = {S(0, 1862), S(0, 1828)}, .debut = 2, .categorieArbre = MembreDe(636)});
             Gauche(c85, Det({T(1066)}, 1), 110);
             return Gauche(Droite(N({.categorie = 86}), c85, 85), Det({T(1066)}, 1), 110);
         },
         false,
         {true, "10000", 128},
         {true, "10000", 128}},
    };
    for (const Cas& k : cas) {
        EXPECT_EQ(Analyse(k.groupe(), k.apres, true), k.avec) << k.quoi;
        EXPECT_EQ(Analyse(k.groupe(), k.apres, false), k.sans) << k.quoi;
    }
}

TEST_F(AnalyseQuantite, ABareNounIsRefusedUnlessAnExemptionOfItsOwnHolds)
{
    // Exempted: trait 1127, another node category; then the cases without
    // determiner decide (here, trait 1176 without dependants).
    EXPECT_TRUE(Analyse(Tete1166({T(1127), T(1176)}), false, false).verdict);
    EXPECT_TRUE(Analyse(Tete1166({T(1176)}, 0, 511), false, false).verdict);
    // Not exempted and without trait 1176: refused whatever it carries.
    EXPECT_FALSE(Analyse(Droite(Tete1166(), F(45, 1), 41), false, false).verdict);
}

TEST_F(AnalyseQuantite, ADeterminerOfValue1IsExactAndAnUnknownValueIsNot)
{
    // Step 5 of the agreement class: a determiner of node category 71 (its word no cardinal)
    // worth exactly 1, with the complement of function 38 the head admits,
    // takes f1; a value that has no exact number is not 1.
    const auto groupe = [&](int64_t valeur) {
        SArbre* un = N({.categorie = 53, .genre = 1, .nombre = 1, .categorieArbre = 71, .valeur = valeur});
        return Gauche(Tete1166({T(576)}), un, 110);
    };
    EXPECT_EQ(Analyse(groupe(1), true, false), (Resultat{true, "10000", 128}));
    EXPECT_FALSE(Analyse(groupe(SArbre::kSansValeur), true, false).verdict);
    EXPECT_FALSE(Analyse(groupe(2), true, false).verdict);
}

TEST_F(AnalyseQuantite, TheHookAnswersTheFirstFlagToTheCooccurrenceTestAndTheThirdToTheTagger)
{
    ReglesArbrePredicats regles;
    // The agreement class on lexeme 757: f1 clear, f3 set.
    SArbre* troisieme = Gauche(Tete1166({T(576)}, 757), Det({T(1064)}, 1), 110);
    EXPECT_FALSE(regles.Teste(TestArbre::AnalyseGroupeDeQuantite, troisieme, nullptr, 1));
    EXPECT_TRUE(regles.Teste(TestArbre::AnalyseGroupeDeQuantite, troisieme, nullptr, 2));
    // Rule B11: f1 set, f3 clear.
    SArbre* premier = Gauche(Tete1166({T(533)}), Det({T(1064)}, 2), 110);
    EXPECT_TRUE(regles.Teste(TestArbre::AnalyseGroupeDeQuantite, premier, nullptr, 1));
    EXPECT_FALSE(regles.Teste(TestArbre::AnalyseGroupeDeQuantite, premier, nullptr, 2));
    // Without the analysis no node is a group.
    InstalleAnalyseGroupeDeQuantite(nullptr);
    EXPECT_FALSE(regles.Teste(TestArbre::AnalyseGroupeDeQuantite, premier, nullptr, 1));
}

TEST_F(AnalyseQuantite, TheShortFormKeepsOnlyTheVerdictAndNeverWeighs)
{
    SArbre* n = Gauche(Gauche(Tete1166({T(576)}), Det({T(1066)}, 2), 110), F(45), 197);
    Frais();
    EXPECT_FALSE(EstGroupeDeQuantite(n, false));
    EXPECT_TRUE(EstGroupeDeQuantite(Tete1166({T(1176)}), true));
    EXPECT_EQ(Poids(), 128);
}

}  // namespace
