#include "engine/diagnostics/DiagnosticsMot.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/lexicon/Installations.h"
#include "engine/words/ServicesDiagnosticsMot.h"
#include "engine/words/contexte/typContexteDirect.h"

namespace {

// Installed once whatever the number of threads that ask: every caller
// finds the same services and the writer of designated words.
TEST(DiagnosticsMot, InstallesUneSeuleFois)
{
    std::vector<std::thread> fils;
    std::vector<ServicesDiagnosticsMot*> vus(8, nullptr);
    for (size_t i = 0; i < vus.size(); ++i)
        fils.emplace_back([&vus, i] {
            InstalleDiagnosticsMot();
            vus[i] = DonneServicesDiagnosticsMot();
        });
    for (std::thread& f : fils) f.join();
    ASSERT_NE(vus[0], nullptr);
    for (ServicesDiagnosticsMot* s : vus) EXPECT_EQ(s, vus[0]);
    EXPECT_NE(DonneEcrivainMotDesigne(), nullptr);
    InstalleDiagnosticsMot();
    EXPECT_EQ(DonneServicesDiagnosticsMot(), vus[0]);
}

// Taken back, the five services answer neutrally and the record of
// installations says so; installed again, they are the same records as
// before (built once). The program is left installed, as the test before
// leaves it.
TEST(DiagnosticsMot, TakenBackThenInstalledAgain)
{
    const char* const noms[] = {"InstalleServicesDiagnosticsMot", "InstalleEcrivainMotDesigne",
                                "InstalleServicesRemarques", "InstalleServicesDiagnostics",
                                "InstalleDescripteurFonctionNoeud"};
    InstalleDiagnosticsMot();
    ServicesDiagnosticsMot* avant = DonneServicesDiagnosticsMot();
    ASSERT_NE(avant, nullptr);
    for (const char* nom : noms) EXPECT_TRUE(EstInstalle(nom)) << nom;
    RetireDiagnosticsMot();
    EXPECT_EQ(DonneServicesDiagnosticsMot(), nullptr);
    EXPECT_EQ(DonneEcrivainMotDesigne(), nullptr);
    for (const char* nom : noms) EXPECT_FALSE(EstInstalle(nom)) << nom;
    InstalleDiagnosticsMot();
    EXPECT_EQ(DonneServicesDiagnosticsMot(), avant);
    EXPECT_NE(DonneEcrivainMotDesigne(), nullptr);
    for (const char* nom : noms) EXPECT_TRUE(EstInstalle(nom)) << nom;
}

}  // namespace
