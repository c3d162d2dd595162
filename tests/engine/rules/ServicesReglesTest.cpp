#include "engine/rules/ServicesRegles.h"

#include <gtest/gtest.h>

#include "engine/lexicon/Installations.h"
#include "engine/predicates/accord/ReglesAccord.h"

namespace {

// Taken back, the rules' services and the agreement services of the
// anaphora pass answer neutrally (no subject–verb settlement); installed
// again, they answer as before. The program is left as the test found it.
TEST(ServicesRegles, TakenBackThenInstalledAgain)
{
    const bool installesAvant = EstInstalle("InstalleServicesReglesPhrase");
    InstalleServicesRegles();
    EXPECT_TRUE(EstInstalle("InstalleServicesReglesPhrase"));
    EXPECT_TRUE(EstInstalle("InstalleServicesReglesAccord"));
    EXPECT_NE(DonneServicesReglesAccord().accordSujetVerbeFautif, nullptr);
    RetireServicesRegles();
    EXPECT_FALSE(EstInstalle("InstalleServicesReglesPhrase"));
    EXPECT_FALSE(EstInstalle("InstalleServicesReglesAccord"));
    EXPECT_EQ(DonneServicesReglesAccord().accordSujetVerbeFautif, nullptr);
    InstalleServicesRegles();
    EXPECT_TRUE(EstInstalle("InstalleServicesReglesPhrase"));
    EXPECT_NE(DonneServicesReglesAccord().accordSujetVerbeFautif, nullptr);
    if (!installesAvant) RetireServicesRegles();
}

}  // namespace
