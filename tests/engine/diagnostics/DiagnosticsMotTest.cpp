#include "engine/diagnostics/DiagnosticsMot.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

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

}  // namespace
