#include "integration/trousse/ProfilsMozilla.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "integration/trousse/IALog_.h"

namespace integ {

namespace fs = std::filesystem;

namespace {

struct Section {
    std::string chemin;
    bool relatif = true;
    bool estProfil = false;
};

// The folder if it is one and lies under the root; empty otherwise.
std::string DossierSur(const Section& s, const fs::path& racine)
{
    IALog_& log = IALog_::Partagee();
    const fs::path donne(s.chemin);
    for (const auto& composant : donne)
        if (composant == "..") {
            log.Log("ProfilsMozilla - profil refusé (« .. ») : " + s.chemin);
            return {};
        }
    const fs::path candidat = s.relatif ? racine / donne : donne;
    if (!s.relatif && !donne.is_absolute()) {
        log.Log("ProfilsMozilla - profil refusé (chemin non absolu) : " + s.chemin);
        return {};
    }
    std::error_code ec;
    const fs::path racineReelle = fs::canonical(racine, ec);
    if (ec) return {};
    const fs::path reel = fs::canonical(candidat, ec);
    if (ec || !fs::is_directory(reel, ec)) {
        log.Log("ProfilsMozilla - profil absent : " + candidat.string());
        return {};
    }
    const auto [fin, _] = std::mismatch(racineReelle.begin(), racineReelle.end(), reel.begin(), reel.end());
    if (fin != racineReelle.end() || reel == racineReelle) {
        log.Log("ProfilsMozilla - profil refusé (hors de " + racineReelle.string() + ") : " + s.chemin);
        return {};
    }
    return reel.string();
}

}  // namespace

std::vector<std::string> ProfilsMozilla::DossiersDansTexte(const std::string& texte, const std::string& racine)
{
    std::vector<Section> sections;
    std::istringstream flux(texte);
    std::string ligne;
    while (std::getline(flux, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.rfind('[', 0) == 0) {
            sections.push_back(Section{});
            sections.back().estProfil = ligne.rfind("[Profile", 0) == 0;
            continue;
        }
        if (sections.empty()) continue;
        if (ligne.rfind("Path=", 0) == 0) sections.back().chemin = ligne.substr(5);
        if (ligne.rfind("IsRelative=", 0) == 0) sections.back().relatif = ligne.substr(11) != "0";
    }
    std::vector<std::string> dossiers;
    for (const Section& s : sections) {
        if (!s.estProfil || s.chemin.empty()) continue;
        std::string d = DossierSur(s, racine);
        if (!d.empty() && std::find(dossiers.begin(), dossiers.end(), d) == dossiers.end())
            dossiers.push_back(std::move(d));
    }
    return dossiers;
}

std::vector<std::string> ProfilsMozilla::Dossiers(const std::string& profilsIni)
{
    std::ifstream f(profilsIni, std::ios::binary);
    if (!f) return {};
    const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return DossiersDansTexte(texte, fs::path(profilsIni).parent_path().string());
}

}  // namespace integ
