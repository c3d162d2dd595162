#include "base/text/Contrat.h"

#include <gtest/gtest.h>

namespace {

int gEvaluations = 0;

bool Compte(bool valeur)
{
    ++gEvaluations;
    return valeur;
}

}  // namespace

// A kept contract costs nothing but its test, and only where contracts are
// checked; in a release build the condition is never evaluated.
TEST(Contrat, AKeptContractGoesOn)
{
    gEvaluations = 0;
    ELVORIN_CONTRAT(Compte(true));
    EXPECT_EQ(gEvaluations, bdx::kContratsVerifies ? 1 : 0);
}

// A broken contract stops the program with its place and its condition where
// contracts are checked, and is not even evaluated elsewhere.
TEST(ContratDeathTest, ABrokenContractStopsTheProgramWhereContractsAreChecked)
{
    gEvaluations = 0;
    if constexpr (bdx::kContratsVerifies) {
        const int* noeud = nullptr;
        EXPECT_DEATH(ELVORIN_CONTRAT(noeud != nullptr), "ContratTest.cpp:[0-9]+: .*contract broken: noeud != nullptr");
    } else {
        ELVORIN_CONTRAT(Compte(false));
        EXPECT_EQ(gEvaluations, 0);
    }
}
