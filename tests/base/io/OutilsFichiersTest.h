/*
 * Gives tests scratch state on disk and in the environment that destructors undo, so a test that
 * returns early on a failed ASSERT still restores it. Paths made with DossierTemporaire go to
 * EcrisFichier, and LisFichier or LisOctets bring the bytes back. Files are opened in binary mode
 * so that the bytes compared are the bytes written.
 */
#pragma once
// Helpers of the file tests: a temporary folder removed with its content, an
// environment variable set for a scope, small file reads and writes.

#include <ftw.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace outils_fichiers {

class DossierTemporaire {
public:
    DossierTemporaire()
    {
        // mkdtemp replaces the X's in place, so the template must be a writable local array; the
        // result points into it and is copied before the array goes away.
        char modele[] = "/tmp/elvorin-fichiers-XXXXXX";
        const char* d = ::mkdtemp(modele);
        monChemin = d != nullptr ? d : "";
    }
    ~DossierTemporaire()
    {
        // FTW_DEPTH visits a folder's entries before the folder, since remove() deletes a
        // directory only once it is empty. FTW_PHYS keeps the walk from following symbolic links
        // out of the tree. An empty path means mkdtemp failed and there is nothing to remove.
        if (!monChemin.empty()) {
            ::nftw(
                monChemin.c_str(),
                [](const char* chemin, const struct stat*, int, struct FTW*) { return std::remove(chemin); }, 16,
                FTW_DEPTH | FTW_PHYS);
        }
    }
    // A copy would make two destructors remove the same folder.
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
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        // monAvait tells a variable that was set to an empty string from one that was absent.
        const char* ancienne = std::getenv(nom);
        if (ancienne != nullptr) {
            monAncienne = ancienne;
            monAvait = true;
        }
        // A null valeur removes the variable for the scope.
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

inline void EcrisFichier(const std::string& chemin, const std::vector<std::uint8_t>& octets)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
}

// The whole file in one read (its size asked first), as the programs under
// test read theirs; empty when the file cannot be opened.
inline std::vector<std::uint8_t> LisOctets(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary | std::ios::ate);
    if (!f) return {};
    std::vector<std::uint8_t> octets(static_cast<std::size_t>(f.tellg()));
    f.seekg(0);
    f.read(reinterpret_cast<char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    return octets;
}

}  // namespace outils_fichiers
