/*
 * Reads pipe-separated tables and C++ headers from the source tree at run time and turns them into
 * rows and maps. Paths are kept relative to the source root, so results name files the same way
 * wherever the tree sits. Table rows are gathered in sorted path order, trimmed, split and then
 * indexed by name; the header scan does not depend on them. Nothing is cached: a new call reads
 * the disk again.
 */
#include "tests/app/shell/baseregles/ListesCoutures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

std::string Nettoie(std::string s)
{
    const auto debut = s.find_first_not_of(" \t");
    if (debut == std::string::npos) return "";
    // Files are read in binary, so a CRLF line still ends in "\r" after getline; it is cut here.
    const auto fin = s.find_last_not_of(" \t\r");
    return s.substr(debut, fin - debut + 1);
}

std::vector<std::string> Coupe(const std::string& ligne)
{
    std::vector<std::string> champs;
    std::size_t debut = 0;
    for (;;) {
        // The bar separates only with a space on both sides: "a | b|c" gives "a" and "b|c".
        const std::size_t sep = ligne.find(" | ", debut);
        champs.push_back(Nettoie(ligne.substr(debut, sep == std::string::npos ? std::string::npos : sep - debut)));
        if (sep == std::string::npos) break;
        debut = sep + 3;
    }
    return champs;
}

}  // namespace

std::string LigneCouture::Genre() const
{
    // Stops at the first colon or space, whichever comes first: "suite #12" gives "suite". With
    // neither, the whole cause is returned.
    const std::size_t fin = cause.find_first_of(": ");
    return cause.substr(0, fin);
}

std::string RacineSources()
{
    return ELVORIN_SOURCE_TEST;
}

std::string LisFichierSources(const std::string& chemin)
{
    std::ifstream f(RacineSources() + "/" + chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> CheminsListesCoutures()
{
    std::vector<std::string> chemins;
    const std::filesystem::path racine = RacineSources();
    for (const auto& e : std::filesystem::recursive_directory_iterator(racine / "engine"))
        if (e.is_regular_file() && e.path().filename() == "coutures.table")
            chemins.push_back(std::filesystem::relative(e.path(), racine).generic_string());
    // Directory iteration has no specified order; sorting keeps the row order stable between runs.
    std::sort(chemins.begin(), chemins.end());
    return chemins;
}

std::vector<LigneCouture> LisListesCoutures(std::vector<std::string>* erreurs)
{
    std::vector<LigneCouture> lignes;
    for (const std::string& chemin : CheminsListesCoutures()) {
        std::istringstream texte(LisFichierSources(chemin));
        std::string ligne;
        int numero = 0;
        while (std::getline(texte, ligne)) {
            // Counted before comments and blanks are skipped, so the number matches the file's own
            // line.
            ++numero;
            const std::string propre = Nettoie(ligne);
            if (propre.empty() || propre[0] == '#') continue;
            const std::vector<std::string> champs = Coupe(propre);
            if (champs.size() != 6) {
                if (erreurs != nullptr)
                    erreurs->push_back(chemin + ":" + std::to_string(numero) + ": " + std::to_string(champs.size()) +
                                       " champs au lieu de 6");
                continue;
            }
            // Filled by position: this order must follow the member order of LigneCouture.
            lignes.push_back({chemin, numero, champs[0], champs[1], champs[2], champs[3], champs[4], champs[5]});
        }
    }
    return lignes;
}

std::map<std::string, LigneCouture> IndexeCoutures(const std::vector<LigneCouture>& lignes)
{
    std::map<std::string, LigneCouture> index;
    // emplace keeps the first row of a duplicated name and silently drops later ones, so the map
    // can be smaller than the list.
    for (const LigneCouture& l : lignes) index.emplace(l.nom, l);
    return index;
}

std::map<std::string, std::string> InstallablesDeclares()
{
    std::map<std::string, std::string> installables;
    const std::filesystem::path racine = RacineSources();
    // "void InstalleX(int n)" matches; "void InstalleX()" and an indented declaration do not.
    const std::regex declaration(R"(^void (Installe\w+)\((?!\)))");
    for (const auto& e : std::filesystem::recursive_directory_iterator(racine / "engine")) {
        if (!e.is_regular_file() || e.path().extension() != ".h") continue;
        const std::string chemin = std::filesystem::relative(e.path(), racine).generic_string();
        // The generators are build tools, not the engine.
        if (chemin.find("/generateur/") != std::string::npos) continue;
        std::istringstream texte(LisFichierSources(chemin));
        std::string ligne;
        std::smatch m;
        while (std::getline(texte, ligne))
            if (std::regex_search(ligne, m, declaration)) installables.emplace(m[1].str(), chemin);
    }
    return installables;
}
