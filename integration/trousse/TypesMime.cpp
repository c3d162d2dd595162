#include "integration/trousse/TypesMime.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "integration/trousse/InfoHote.h"
#include "platform/sys/Dossiers.h"

namespace integ {

namespace {

namespace fs = std::filesystem;

std::string Minuscules(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::vector<std::string> DossiersDonneesXDG()
{
    std::vector<std::string> dossiers;
    const std::string utilisateur = plat::DossierDonneesUtilisateur();
    if (!utilisateur.empty()) dossiers.push_back(utilisateur);
    const char* systeme = std::getenv("XDG_DATA_DIRS");
    std::stringstream liste(systeme != nullptr && *systeme != '\0' ? systeme : "/usr/local/share:/usr/share");
    for (std::string d; std::getline(liste, d, ':');) {
        if (!d.empty() && d[0] == '/') dossiers.push_back(d);
    }
    return dossiers;
}

std::vector<std::string> TypesMimePourExtension(const std::string& extension)
{
    if (extension.empty()) return {};
    const std::string motif = "*." + Minuscules(extension);
    std::vector<std::pair<int, std::string>> trouves;
    for (const std::string& dossier : DossiersDonneesXDG()) {
        std::ifstream globs(dossier + "/mime/globs2");
        for (std::string ligne; std::getline(globs, ligne);) {
            if (ligne.empty() || ligne[0] == '#') continue;
            // «poids:type:motif[:drapeaux]»
            const size_t a = ligne.find(':');
            const size_t b = a == std::string::npos ? a : ligne.find(':', a + 1);
            if (b == std::string::npos) continue;
            const size_t c = ligne.find(':', b + 1);
            const std::string glob = ligne.substr(b + 1, c == std::string::npos ? std::string::npos : c - b - 1);
            if (Minuscules(glob) != motif) continue;
            const std::string type = ligne.substr(a + 1, b - a - 1);
            if (std::none_of(trouves.begin(), trouves.end(), [&](const auto& t) { return t.second == type; })) {
                trouves.emplace_back(std::atoi(ligne.substr(0, a).c_str()), type);
            }
        }
    }
    std::stable_sort(trouves.begin(), trouves.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    std::vector<std::string> types;
    for (auto& t : trouves) types.push_back(std::move(t.second));
    return types;
}

std::vector<std::string> EntreesPourTypes(const std::vector<std::string>& types)
{
    std::vector<std::string> entrees;
    std::set<std::string> vues;
    for (const std::string& dossier : DossiersDonneesXDG()) {
        std::error_code ec;
        std::vector<fs::path> fichiers;
        for (const auto& e : fs::directory_iterator(dossier + "/applications", ec)) {
            if (e.path().extension() == ".desktop") fichiers.push_back(e.path());
        }
        std::sort(fichiers.begin(), fichiers.end());
        for (const fs::path& f : fichiers) {
            const std::string nom = f.filename().string();
            if (!vues.insert(nom).second) continue;  // hidden by the user's entry of that name
            const auto hote = InfoHote::Lis(f.string());
            if (!hote) continue;
            const bool ouvre = std::any_of(hote->typesMime.begin(), hote->typesMime.end(), [&](const std::string& t) {
                return std::find(types.begin(), types.end(), t) != types.end();
            });
            if (ouvre) entrees.push_back(f.string());
        }
    }
    return entrees;
}

}  // namespace integ
