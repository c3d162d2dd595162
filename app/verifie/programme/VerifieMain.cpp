// elvorin-verifie FICHIER: checks a French text file and prints what the
// engine finds in it (see app/verifie/ProgrammeVerifie.h).

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "base/threads/DFil.h"

int main(int argc, char** argv)
{
    bdx::DFil::InitialiseFilCourant();
    // The compiled lexicon: $ELVORIN_DATA when given, else the build's data
    // folder.
    const char* env = std::getenv("ELVORIN_DATA");
    const std::string donnees = env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_PROGRAMME;
    std::ios::sync_with_stdio(false);
    const int code = ExecuteVerifie(argc, argv, donnees, std::cout, std::cerr);
    DetruitTravailleurs();
    return code;
}
