#pragma once
// Test helper: a temporary main bundle for the life of the object, with its
// information dictionary and resources written by the test.

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/Paquet.h"

class PaquetTemporaire {
public:
    PaquetTemporaire()
    {
        char modele[] = "/tmp/paquetessaiXXXXXX";
        if (mkdtemp(modele) != nullptr) monDossier = modele;
        mkdir((monDossier + "/Resources").c_str(), 0755);
        plat::Paquet::MetsDossierPrincipal(monDossier);
    }
    ~PaquetTemporaire()
    {
        plat::Paquet::MetsDossierPrincipal({});
        if (!monDossier.empty()) (void)std::system(("rm -rf '" + monDossier + "'").c_str());
    }
    PaquetTemporaire(const PaquetTemporaire&) = delete;
    PaquetTemporaire& operator=(const PaquetTemporaire&) = delete;

    const std::string& Dossier() const { return monDossier; }

    // Writes the information dictionary with these string entries.
    void Info(const std::vector<std::pair<std::string, std::string>>& entrees) const
    {
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
        for (const auto& [cle, valeur] : entrees) s += "<key>" + cle + "</key><string>" + valeur + "</string>";
        s += "</dict></plist>\n";
        std::ofstream(monDossier + "/Info.plist") << s;
    }
    // Writes a resource file; answers its path.
    std::string Ressource(const std::string& nomEtType, const std::string& contenu) const
    {
        const std::string chemin = monDossier + "/Resources/" + nomEtType;
        std::ofstream(chemin, std::ios::binary) << contenu;
        return chemin;
    }
    // The head of a PNG file of that size (what the image registry reads).
    static std::string EntetePNG(std::uint32_t largeur, std::uint32_t hauteur)
    {
        std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (std::uint32_t v : {largeur, hauteur}) {
            for (int d = 24; d >= 0; d -= 8) s += static_cast<char>((v >> d) & 0xFF);
        }
        s += std::string("\x08\x06\0\0\0", 5);
        return s;
    }

private:
    std::string monDossier;
};
