#pragma once
// The check program run in the test process on a text given as its standard
// input, with the rule base and tab-separated reports, on the compiled data
// ($ELVORIN_DATA, else the build's, ELVORIN_DONNEES_COMPILEES_TEST of the
// test program).

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/verifie/ProgrammeVerifie.h"

namespace verifie_texte_essai {

inline std::string DonneesCompilees()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

// The compiled lexicon is there (the build makes it: its absence fails).
inline ::testing::AssertionResult LexiqueCompileLa()
{
    const std::string dossier = DonneesCompilees();
    if (std::ifstream(dossier + "/Zaduzodu.psi").good()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "lexique compilé absent de " << dossier;
}

struct Sortie {
    int code = 0;
    std::string rapports;
    std::string erreurs;
};

inline Sortie Verifie(const std::string& texte)
{
    const std::vector<const char*> argv{"elvorin-verifie", "--tsv", "--base-regles", "-"};
    std::istringstream entree(texte);
    std::ostringstream rapports;
    std::ostringstream erreurs;
    Sortie s;
    s.code = ExecuteVerifie(static_cast<int>(argv.size()), argv.data(), DonneesCompilees(), rapports, erreurs, &entree);
    s.rapports = rapports.str();
    s.erreurs = erreurs.str();
    return s;
}

}  // namespace verifie_texte_essai
