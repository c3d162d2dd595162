#pragma once
// Test helper: points XDG_CONFIG_HOME at a fresh folder for the life of the
// object, so that the Preferences folder and the tools-menu configuration
// file of a test are its own.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/base/io/OutilsFichiersTest.h"

class ConfigurationTemporaire {
public:
    ConfigurationTemporaire() = default;
    ConfigurationTemporaire(const ConfigurationTemporaire&) = delete;
    ConfigurationTemporaire& operator=(const ConfigurationTemporaire&) = delete;

    std::string DossierPreferences() const { return monDossier.Chemin() + "/Quorel"; }
    std::string CheminConfig() const { return DossierPreferences() + "/ConfigurationMenuElvorin7"; }

    void EcrisConfig(const std::string& contenu) const
    {
        std::filesystem::create_directories(DossierPreferences());
        std::ofstream(CheminConfig(), std::ios::binary) << contenu;
    }
    std::string LisConfig() const
    {
        std::ifstream f(CheminConfig(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

private:
    // Declared in this order so that the variable is restored before the
    // folder goes.
    outils_fichiers::DossierTemporaire monDossier;
    outils_fichiers::VariableTemporaire maConfiguration{"XDG_CONFIG_HOME", monDossier.Chemin().c_str()};
};
