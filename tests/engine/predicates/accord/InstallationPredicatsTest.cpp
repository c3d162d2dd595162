#include "engine/predicates/accord/InstallationPredicats.h"

#include <gtest/gtest.h>

#include "engine/lexicon/Installations.h"

namespace {

// The records InstallePredicats installs for the layers below, by the names
// they note.
const char* const kRecords[] = {
    "InstallePredicatsLexicaux",  "InstalleDonneurAnalexCourant", "InstalleServicesArbre",
    "InstalleServicesMots",       "InstalleServicesReglesArbre",  "InstalleServicesAccord",
    "InstalleServicesAnalyseur",  "InstalleTestsCombinaisons",    "InstalleTestsEllipse",
    "InstalleServicesArbreParse", "InstalleServicesEtapesAnalex",
};

// Taken back, every record answers neutrally and the record of
// installations says so; a later installation puts them all back. The
// program is left as the test found it.
TEST(InstallationPredicats, TakenBackThenInstalledAgain)
{
    const bool installesAvant = EstInstalle("InstalleServicesAnalyseur");
    InstallePredicats();
    for (const char* nom : kRecords) EXPECT_TRUE(EstInstalle(nom)) << nom;
    RetirePredicats();
    for (const char* nom : kRecords) EXPECT_FALSE(EstInstalle(nom)) << nom;
    InstallePredicats();
    for (const char* nom : kRecords) EXPECT_TRUE(EstInstalle(nom)) << nom;
    if (!installesAvant) RetirePredicats();
}

}  // namespace
