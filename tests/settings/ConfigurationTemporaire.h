#pragma once
// Test helper: points XDG_CONFIG_HOME at a fresh folder for the life of the
// object, so that the Preferences folder and the tools-menu configuration
// file of a test are its own.

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class ConfigurationTemporaire {
public:
    ConfigurationTemporaire()
    {
        char modele[] = "/tmp/elvorin-reglages-XXXXXX";
        mesDossier = ::mkdtemp(modele);
        if (const char* ancien = std::getenv("XDG_CONFIG_HOME")) {
            mesAncien = ancien;
            mesAvaitAncien = true;
        }
        ::setenv("XDG_CONFIG_HOME", mesDossier.c_str(), 1);
    }
    ~ConfigurationTemporaire()
    {
        if (mesAvaitAncien)
            ::setenv("XDG_CONFIG_HOME", mesAncien.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(mesDossier);
    }
    ConfigurationTemporaire(const ConfigurationTemporaire&) = delete;
    ConfigurationTemporaire& operator=(const ConfigurationTemporaire&) = delete;

    std::string DossierPreferences() const { return mesDossier + "/Quorel"; }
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

    std::string mesDossier;

private:
    std::string mesAncien;
    bool mesAvaitAncien = false;
};
