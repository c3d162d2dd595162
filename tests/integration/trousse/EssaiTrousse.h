#pragma once
// What the integration tests share: a temporary home whose log the tests
// read, and small tree builders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "integration/trousse/IALog_.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace essai_integration {

namespace fs = std::filesystem;

// A home of its own for each test (HOME and the state folder), the shared
// log written into it.
class AvecMaison : public ::testing::Test {
protected:
    AvecMaison()
        : maison(racine / "maison"),
          home("HOME", maison.c_str()),
          etat("XDG_STATE_HOME", (racine / "etat").c_str()),
          config("XDG_CONFIG_HOME", (racine / "config").c_str())
    {
        fs::create_directories(maison);
        journal = racine / "integrateurapp.log";
        integ::IALog_::Partagee().MetsEcritSurStdErr(false);
        integ::IALog_::Partagee().MetsChemin(journal);
    }

    // What the log holds.
    std::string Journal() const { return outils_fichiers::LisFichier(journal); }
    // A file with its folders.
    std::string Fichier(const std::string& relatif, const std::string& contenu = "x") const
    {
        const fs::path p = fs::path(racine.Chemin()) / relatif;
        fs::create_directories(p.parent_path());
        outils_fichiers::EcrisFichier(p, contenu);
        return p;
    }
    std::string Dossier(const std::string& relatif) const
    {
        const fs::path p = fs::path(racine.Chemin()) / relatif;
        fs::create_directories(p);
        return p;
    }
    std::string Chemin(const std::string& relatif) const { return racine / relatif; }

    outils_fichiers::DossierTemporaire racine;
    std::string maison;
    outils_fichiers::VariableTemporaire home, etat, config;
    std::string journal;
};

}  // namespace essai_integration
