// elvorin-corpus: the error corpus and the parse's reach that scripts/corpus
// measures (see app/corpus/ProgrammeCorpus.h).

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/corpus/ProgrammeCorpus.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "base/threads/DFil.h"

namespace {

// $ELVORIN_DATA, else a "data" folder next to the program, else the data
// folder of the build that made it.
std::string DossierDonnees()
{
    const char* env = std::getenv("ELVORIN_DATA");
    if (env != nullptr && *env != 0) return env;
    std::error_code ec;
    const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ELVORIN_DONNEES_RELATIVES;
    const std::filesystem::path dossier = programme.parent_path();
    if (std::filesystem::is_regular_file(dossier / "data" / "Zaduzodu.psi", ec)) return (dossier / "data").string();
    return (dossier / ELVORIN_DONNEES_RELATIVES).lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv)
{
    bdx::DFil::InitialiseFilCourant();
    std::ios::sync_with_stdio(false);
    const int code = ExecuteCorpus(argc, argv, DossierDonnees(), std::cout, std::cerr);
    DetruitTravailleurs();
    return code;
}
