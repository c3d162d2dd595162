// The check program given --base-regles: its engine starts with the rule
// base, and the text is checked with it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/DemarrageMoteur.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"

namespace {

// Runs the checker inside the test process on three correct French sentences, fed through a string
// stream in place of standard input, then checks the exit code, the engine state left behind and
// the empty report.
std::string DonneesVerifie()
{
    const char* env = std::getenv("ELVORIN_DATA");
    // A variable that is set but empty counts as unset, so the compiled-in folder is used.
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

}  // namespace

TEST(VerifieBaseRegles, TheOptionStartsTheEngineWithTheRuleBase)
{
    if (!std::ifstream(DonneesVerifie() + "/Zaduzodu.psi").good()) GTEST_FAIL() << "lexique compilé absent";
    const std::vector<const char*> argv{"elvorin-verifie", "--tsv", "--base-regles", "-"};
    std::istringstream entree("Le chat dort. Un joli chat. Viens.\n");
    std::ostringstream sortie;
    std::ostringstream erreurs;
    const int code =
        ExecuteVerifie(static_cast<int>(argv.size()), argv.data(), DonneesVerifie(), sortie, erreurs, &entree);
    // Either code is accepted here, so a failed start prints the error stream; a wrong detection
    // fails the later check, which prints the reports.
    EXPECT_TRUE(code == kSortieOk || code == kSortieDetections) << code << " " << erreurs.str();
    EXPECT_TRUE(BaseReglesDemarree());
    EXPECT_EQ(DonneReglesBinaires(), DonneReglesBinairesGenerees());
    // Correct French: nothing to report.
    EXPECT_EQ(code, kSortieOk) << sortie.str();
    EXPECT_TRUE(sortie.str().empty()) << sortie.str();
}
