/*
 * Checks how a measured duration in milliseconds becomes one of nine time budgets, and how
 * calibration writes that budget into two global settings. The mapping is tested with fixed
 * durations, while calibrated results depend on the machine, so those tests ask only that the
 * result belongs to kBandes. The Budgets fixture saves and restores the shared globals around its
 * tests. The last test covers a tracer object that is made on demand, shared and then released.
 */
#include "app/shell/CalibreBudgetTemps.h"

#include <gtest/gtest.h>

#include <set>

#include "app/shell/RoutinesGeneralesMac.h"
#include "engine/lexicon/TraceurTrie.h"
#include "settings/Prefs.h"

namespace {

const std::set<uint32_t> kBandes = {50, 60, 75, 90, 120, 150, 180, 210, 240};

TEST(CalibreBudgetTemps, NineBandsAtTheirBounds)
{
    struct Cas {
        int64_t ms;
        uint32_t budget;
    };
    // Bands are tried on both sides of their bounds: 184 still gives 50 and 185 gives 60. A
    // negative duration falls in the lowest band, and 100000 stays in the highest.
    for (const Cas& c : {Cas{0, 50}, Cas{184, 50}, Cas{185, 60}, Cas{229, 60}, Cas{230, 75}, Cas{289, 75}, Cas{290, 90},
                         Cas{359, 90}, Cas{360, 120}, Cas{599, 120}, Cas{600, 150}, Cas{899, 150}, Cas{900, 180},
                         Cas{1399, 180}, Cas{1400, 210}, Cas{1999, 210}, Cas{2000, 240}, Cas{100000, 240}, Cas{-5, 50}})
        EXPECT_EQ(BudgetTempsPourDuree(c.ms), c.budget) << c.ms;
}

TEST(CalibreBudgetTemps, ABudgetSetByHandIsKept)
{
    EXPECT_EQ(CalibreBudgetTemps(kBudgetTempsFixe), kBudgetTempsFixe);
}

TEST(CalibreBudgetTemps, CalibrationGivesOneOfTheBands)
{
    const int64_t ms = MesureTravailCalibrage();
    EXPECT_GE(ms, 0);
    const uint32_t budget = CalibreBudgetTemps(120);
    EXPECT_EQ(kBandes.count(budget), 1u) << budget;
}

TEST(CalibreBudgetTemps, TheRecursionIsTheFibonacciSuite)
{
    // Values of n up to 2, including -1, give 1, so 3 gives 1 + 1 = 2 and 4 gives 2 + 1 = 3.
    const struct {
        int n;
        int32_t valeur;
    } cas[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {10, 55}, {20, 6765}, {34, 5702887}};
    for (const auto& c : cas) EXPECT_EQ(SuiteEtalon(c.n), c.valeur) << c.n;
    TravailEtalon(0);
    TravailEtalon(1);
    TravailEtalon(1024);
}

// Restores the settings' two budgets after a test.
class Budgets : public ::testing::Test {
protected:
    void SetUp() override
    {
        actuel = gTempsMaxParPhrase.load();
        defaut = gTempsMaxParPhraseParDefaut.load();
    }
    void TearDown() override
    {
        gTempsMaxParPhrase.store(actuel);
        gTempsMaxParPhraseParDefaut.store(defaut);
        // Drops the clock reader a test may have installed, so that it does not leak into the next
        // one.
        MetsLecteurTempsFil(nullptr);
    }
    std::int32_t actuel = 0;
    std::int32_t defaut = 0;
};

TEST_F(Budgets, TheCalibrationSetsTheFactorAndTheCurrentBudget)
{
    gTempsMaxParPhrase.store(120);
    gTempsMaxParPhraseParDefaut.store(120);
    const uint32_t facteur = CalibreVitesse();
    EXPECT_EQ(kBandes.count(facteur), 1u) << facteur;
    EXPECT_EQ(gTempsMaxParPhraseParDefaut.load(), static_cast<std::int32_t>(facteur));
    EXPECT_EQ(gTempsMaxParPhrase.load(), static_cast<std::int32_t>(facteur));
}

TEST_F(Budgets, ABudgetOfNineMillionStaysWhileTheFactorChanges)
{
    gTempsMaxParPhrase.store(kTempsMaxParPhraseFixe);
    // 1 is in no band, so the equality below can hold only if the calibration overwrote it.
    gTempsMaxParPhraseParDefaut.store(1);
    const uint32_t facteur = CalibreVitesse();
    EXPECT_EQ(gTempsMaxParPhrase.load(), kTempsMaxParPhraseFixe);
    EXPECT_EQ(gTempsMaxParPhraseParDefaut.load(), static_cast<std::int32_t>(facteur));
}

bool SansHorlogeDeFil(std::int64_t&, std::int64_t&)
{
    return false;
}

TEST_F(Budgets, WithoutAThreadClockTheTicksStandIn)
{
    MetsLecteurTempsFil(SansHorlogeDeFil);
    const std::uint64_t ticks = DonneTicks();
    // At 60 ticks a second, 120 ticks make 2000 ms. The count read before gives the lower bound
    // and the one read after, plus one, the upper, because time passes between the calls.
    const std::uint64_t ms = DonneTempsFil(1000);
    EXPECT_GE(ms, ticks * 1000 / 60);
    EXPECT_LE(ms, (DonneTicks() + 1) * 1000 / 60);
    EXPECT_EQ(kBandes.count(CalibreVitesse()), 1u);
}

TEST(TraceurTrie, OneByteMadeOnceAndFreedAtShutdown)
{
    // Releasing first makes the test independent of a tracer left by earlier code.
    LibereTraceurTrie();
    EXPECT_FALSE(TraceurTrieExiste());
    const TraceurTrie* t = DonneTraceurTrie();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(DonneTraceurTrie(), t);
    t->EntreNiveau(1, 'a');
    t->SortNiveau(1);
    t->EntreNoeudLexie(4);
    t->SortNoeudLexie(4);
    t->Etape(0);
    EXPECT_TRUE(TraceurTrieExiste());
    LibereTraceurTrie();
    EXPECT_FALSE(TraceurTrieExiste());
}

}  // namespace
