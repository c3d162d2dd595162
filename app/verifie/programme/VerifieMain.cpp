// elvorin-verifie FICHIER: checks a French text file and prints what the
// engine finds in it (see app/verifie/ProgrammeVerifie.h).

#include <iostream>
#include <string>

#include <unistd.h>

#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "base/threads/DFil.h"

// The lexicon: $ELVORIN_DATA, else the one next to the program, else the
// build's (DossierDonneesDuProgramme).
int main(int argc, char** argv)
{
    bdx::DFil::InitialiseFilCourant();
    std::ios::sync_with_stdio(false);
    MetsProgressionVerifie(::isatty(STDERR_FILENO) != 0);
    const int code =
        ExecuteVerifie(argc, argv, DossierDonneesDuProgramme(ELVORIN_DONNEES_RELATIVES), std::cout, std::cerr);
    DetruitTravailleurs();
    return code;
}
