#include "app/shell/CalibreBudgetTemps.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(CalibreBudgetTemps, NineBandsAtTheirBounds)
{
    struct Cas {
        int64_t ms;
        uint32_t budget;
    };
    for (const Cas& c : {Cas{0, 50}, Cas{184, 50}, Cas{185, 60}, Cas{230, 60}, Cas{231, 75}, Cas{290, 75}, Cas{291, 90},
                         Cas{360, 90}, Cas{361, 120}, Cas{600, 120}, Cas{601, 150}, Cas{900, 150}, Cas{901, 180},
                         Cas{1400, 180}, Cas{1401, 210}, Cas{1999, 210}, Cas{2000, 240}, Cas{100000, 240}, Cas{-5, 50}})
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
    const std::set<uint32_t> bandes = {50, 60, 75, 90, 120, 150, 180, 210, 240};
    EXPECT_EQ(bandes.count(budget), 1u) << budget;
}

}  // namespace
