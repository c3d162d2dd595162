#pragma once
// What the tests that run the analysis workers on the compiled lexicon
// share: the folder of the compiled data ($ELVORIN_DATA, else the build's,
// ELVORIN_DONNEES_COMPILEES_TEST of the test program), the assertion that
// the lexicon is there (the build compiles it: its absence is a failure),
// and the end of the pool's workers with the program's tests rather than at
// exit (one environment a program).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/corrector/FilTravailleurAnalyse.h"

namespace travailleurs_essai {

inline std::string DonneesCompilees()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

inline ::testing::AssertionResult LexiqueCompileLa()
{
    const std::string dossier = DonneesCompilees();
    if (std::ifstream(dossier + "/Zaduzodu.psi").good()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "lexique compilé absent de " << dossier;
}

class FinTravailleurs : public ::testing::Environment {
public:
    void TearDown() override { DetruitTravailleurs(); }
};
inline const ::testing::Environment* const gFinTravailleurs = ::testing::AddGlobalTestEnvironment(new FinTravailleurs);

}  // namespace travailleurs_essai
