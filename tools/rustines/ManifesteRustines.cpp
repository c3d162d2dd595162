#include "tools/rustines/ManifesteRustines.h"

#include <sys/stat.h>

#include "platform/foundation/ArchiveCles.h"

namespace outils {

namespace {

constexpr const char* kCleRacine = "root";

}  // namespace

std::optional<std::vector<EntreeRustine>> LisManifeste(std::span<const std::uint8_t> octets)
{
    auto archive = plat::ArchiveCles::DepuisDonnees(std::vector<std::uint8_t>(octets.begin(), octets.end()));
    if (!archive) return std::nullopt;
    const plat::ValeurPref* racine = archive->LisValeur(kCleRacine);
    if (racine == nullptr || !racine->EstTableau()) return std::nullopt;
    std::vector<EntreeRustine> entrees;
    for (const plat::ValeurPref& element : racine->DonneTableau()) {
        EntreeRustine entree;
        for (const auto& [cle, valeur] : element.DonneDictionnaire())
            if (valeur.EstChaine()) entree[cle] = valeur.DonneChaine();
        entrees.push_back(std::move(entree));
    }
    return entrees;
}

std::vector<std::uint8_t> EcrisManifeste(const std::vector<EntreeRustine>& entrees)
{
    plat::ValeurPref::Tableau tableau;
    for (const EntreeRustine& entree : entrees) {
        plat::ValeurPref::Dictionnaire d;
        for (const auto& [cle, valeur] : entree) d[cle] = plat::ValeurPref::Chaine(valeur);
        tableau.push_back(plat::ValeurPref::DeDictionnaire(std::move(d)));
    }
    plat::ArchiveCles archive;
    archive.EcrisValeur(kCleRacine, plat::ValeurPref::DeTableau(std::move(tableau)));
    return archive.EnDonnees();
}

const std::string& ValeurEntree(const EntreeRustine& entree, const std::string& cle)
{
    static const std::string kVide;
    const auto it = entree.find(cle);
    return it == entree.end() ? kVide : it->second;
}

std::optional<std::string> CheminDansRacine(const std::string& racine, const std::string& relatif)
{
    if (relatif.empty() || relatif.front() == '/' || relatif.find('\0') != std::string::npos) return std::nullopt;
    std::string chemin = racine;
    while (chemin.size() > 1 && chemin.back() == '/') chemin.pop_back();
    std::size_t debut = 0;
    while (debut <= relatif.size()) {
        std::size_t fin = relatif.find('/', debut);
        if (fin == std::string::npos) fin = relatif.size();
        const std::string composant = relatif.substr(debut, fin - debut);
        const bool dernier = fin == relatif.size();
        // A doubled or trailing slash is an empty component: refused with
        // «.» and «..», so that a path names one file one way.
        if (composant.empty() || composant == "." || composant == "..") return std::nullopt;
        chemin += "/" + composant;
        if (!dernier) {
            struct stat etat {};
            // A folder on the way must be a folder, not a link; one that does
            // not exist yet is fine (the path names nothing yet).
            if (::lstat(chemin.c_str(), &etat) == 0 && !S_ISDIR(etat.st_mode)) return std::nullopt;
        }
        debut = fin + 1;
    }
    return chemin;
}

}  // namespace outils
