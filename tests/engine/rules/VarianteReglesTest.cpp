// The rules' variant: the application's by default; the framework's when
// chosen before the first rule pass; fixed from the first pass on, a change
// then refused. The process-wide choice is tried in a child process, which
// starts with a fresh one.

#include "engine/rules/VarianteRegles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "engine/parse/PassesPhrase.h"
#include "engine/rules/ReglesPhrase.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

class VarianteReglesEssai : public PremierParcoursEssai {};

TEST_F(VarianteReglesEssai, TheApplicationsRulesByDefaultAndFixedByTheFirstPass)
{
    // No test of this program chooses the framework's rules in process.
    EXPECT_EQ(DonneVarianteRegles(), VarianteRegles::Application);
    std::array<uint8_t, kNbFonctionsPresentes> presentes{};
    presentes[270] = 1;
    AppliqueReglesDeFonctions1(Reel(F(151, 1), F(45, 0), 270), presentes.data(), false);
    EXPECT_TRUE(VarianteReglesFigee());
    EXPECT_FALSE(ChoisisVarianteRegles(VarianteRegles::Cadriciel));
    EXPECT_EQ(DonneVarianteRegles(), VarianteRegles::Application);
    // The choice in force is no change.
    EXPECT_TRUE(ChoisisVarianteRegles(VarianteRegles::Application));
}

TEST(VarianteRegles, TheFrameworkChoosesBeforeItsFirstAnalysis)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool bon = !VarianteReglesFigee() && DonneVarianteRegles() == VarianteRegles::Application;
            bon = bon && ChoisisVarianteRegles(VarianteRegles::Cadriciel);
            bon = bon && DonneVarianteRegles() == VarianteRegles::Cadriciel;
            // Changing again before the first pass is allowed.
            bon = bon && ChoisisVarianteRegles(VarianteRegles::Application) &&
                  ChoisisVarianteRegles(VarianteRegles::Cadriciel);
            FigeVarianteRegles();
            bon = bon && !ChoisisVarianteRegles(VarianteRegles::Application);
            bon = bon && DonneVarianteRegles() == VarianteRegles::Cadriciel;
            std::exit(bon ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
