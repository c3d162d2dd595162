#pragma once
// Helpers of the file tests: a temporary folder removed with its content, an
// environment variable set for a scope, small file reads and writes.

#include <ftw.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace outils_fichiers {

class DossierTemporaire {
public:
    DossierTemporaire()
    {
        char modele[] = "/tmp/elvorin-fichiers-XXXXXX";
        const char* d = ::mkdtemp(modele);
        monChemin = d != nullptr ? d : "";
    }
    ~DossierTemporaire()
    {
        if (!monChemin.empty()) {
            ::nftw(
                monChemin.c_str(),
                [](const char* chemin, const struct stat*, int, struct FTW*) { return std::remove(chemin); }, 16,
                FTW_DEPTH | FTW_PHYS);
        }
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::string& Chemin() const { return monChemin; }
    std::string operator/(const std::string& nom) const { return monChemin + "/" + nom; }

private:
    std::string monChemin;
};

class VariableTemporaire {
public:
    VariableTemporaire(const char* nom, const char* valeur) : monNom(nom)
    {
        const char* ancienne = std::getenv(nom);
        if (ancienne != nullptr) {
            monAncienne = ancienne;
            monAvait = true;
        }
        if (valeur != nullptr) {
            ::setenv(nom, valeur, 1);
        } else {
            ::unsetenv(nom);
        }
    }
    ~VariableTemporaire()
    {
        if (monAvait) {
            ::setenv(monNom.c_str(), monAncienne.c_str(), 1);
        } else {
            ::unsetenv(monNom.c_str());
        }
    }
    VariableTemporaire(const VariableTemporaire&) = delete;
    VariableTemporaire& operator=(const VariableTemporaire&) = delete;

private:
    std::string monNom;
    std::string monAncienne;
    bool monAvait = false;
};

inline void EcrisFichier(const std::string& chemin, const std::string& octets)
{
    std::ofstream(chemin, std::ios::binary) << octets;
}

inline std::string LisFichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace outils_fichiers
