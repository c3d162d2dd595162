// elvorin-dico run inside the test process: its arguments, the data folder
// it reads, its exit code and both outputs. Every run first points the
// user's support folder at a temporary folder, once for the process, so that
// no test reads the personal dictionary of whoever runs it.
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/dico/ProgrammeDico.h"
#include "base/io/DossiersApplication.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace dico_essai {

// The compiled lexicon's folder: ELVORIN_DATA when set, else the build's.
inline std::string Donnees()
{
    const char* v = std::getenv("ELVORIN_DATA");
    return v != nullptr && *v != 0 ? v : ELVORIN_DONNEES_COMPILEES_TEST;
}

// The support folder of the process, computed once after XDG_DATA_HOME is
// set to a temporary folder.
inline const std::string& Support()
{
    static outils_fichiers::DossierTemporaire dossier;
    static outils_fichiers::VariableTemporaire xdg("XDG_DATA_HOME", dossier.Chemin().c_str());
    static const std::string support = DonneDossierSupportUtilisateur().CheminPOSIX();
    return support;
}

struct Execution {
    int code = 0;
    std::string sortie;
    std::string erreurs;

    // The output's lines, without their line ends.
    std::vector<std::string> Lignes() const
    {
        std::vector<std::string> lignes;
        std::istringstream flux(sortie);
        for (std::string l; std::getline(flux, l);) lignes.push_back(l);
        return lignes;
    }
    // The first field (up to a tab) of each line.
    std::vector<std::string> Premiers() const
    {
        std::vector<std::string> premiers;
        for (const std::string& l : Lignes()) premiers.push_back(l.substr(0, l.find('\t')));
        return premiers;
    }
};

inline Execution Execute(std::vector<std::string> arguments, const std::string& donnees = Donnees())
{
    Support();
    arguments.insert(arguments.begin(), "elvorin-dico");
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::ostringstream sortie, erreurs;
    Execution e;
    e.code = ExecuteDico(static_cast<int>(arguments.size()), argv.data(), donnees, sortie, erreurs);
    e.sortie = sortie.str();
    e.erreurs = erreurs.str();
    return e;
}

}  // namespace dico_essai
