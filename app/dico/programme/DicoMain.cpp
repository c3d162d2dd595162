// elvorin-dico: the dictionaries' searches from the command line (see
// app/dico/ProgrammeDico.h).

#include <iostream>

#include "app/dico/ProgrammeDico.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "base/threads/DFil.h"

// The lexicon: $ELVORIN_DATA, else the one next to the program, else the
// build's (DossierDonneesDuProgramme).
int main(int argc, char** argv)
{
    bdx::DFil::InitialiseFilCourant();
    return ExecuteDico(argc, argv, DossierDonneesDuProgramme(ELVORIN_DONNEES_RELATIVES), std::cout, std::cerr);
}
