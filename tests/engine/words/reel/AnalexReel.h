#pragma once
// An analyser on the lexicon the build compiled ($ELVORIN_DATA, else the
// folder the test program was configured with), shared by the real-data test
// programs. Null when no compiled lexicon is there, so the tests skip; a
// lexicon that is there but does not open is a test failure.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/TableLexiesConnues.h"

namespace essai_reel {

inline std::unique_ptr<Analex> OuvreAnalexReel(bool avecLexiesConnues)
{
    const char* env = std::getenv("ELVORIN_DATA");
    const std::string donnees = env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
    if (!std::ifstream(donnees + "/Zaduzodu.psi").good()) return nullptr;
    MetsDossierLexique(donnees);
    InitialiseTablesHuff();
    if (avecLexiesConnues) ChargeTableLexiesConnuesInstallee();
    Analex::InstalleConstructeurMotsEternelsDepuisTable();
    auto analex = std::make_unique<Analex>();
    if (!analex->Initialise()) {
        ADD_FAILURE() << "analyser not ready on " << donnees;
        return nullptr;
    }
    return analex;
}

}  // namespace essai_reel
