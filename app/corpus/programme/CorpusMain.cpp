// elvorin-corpus: the error corpus and the parse's reach that scripts/corpus
// measures (see app/corpus/ProgrammeCorpus.h).

#include <iostream>
#include <string>

#include "app/corpus/ProgrammeCorpus.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "base/threads/DFil.h"

// The lexicon: $ELVORIN_DATA, else the one next to the program, else the
// build's (DossierDonneesDuProgramme).

int main(int argc, char** argv)
{
    bdx::DFil::InitialiseFilCourant();
    std::ios::sync_with_stdio(false);
    const int code =
        ExecuteCorpus(argc, argv, DossierDonneesDuProgramme(ELVORIN_DONNEES_RELATIVES), std::cout, std::cerr);
    DetruitTravailleurs();
    return code;
}
