/*
 * Finds which desktop entries open a kind of file in two steps: an extension gives MIME types
 * through the glob table, and those types select entries. Each table is filled on its first
 * request and then kept, without a lock, so an index belongs to one thread at a time.
 */
#include "integration/trousse/IndexTypesMime.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "integration/trousse/InfoHote.h"
#include "integration/trousse/TypesMime.h"

namespace integ {

namespace {

namespace fs = std::filesystem;

std::string Minuscules(std::string s)
{
    // The unsigned char parameter matters: tolower is undefined for a negative char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

void IndexTypesMime::LisGlobs(std::istream& fichier, std::vector<Glob>& globs)
{
    for (std::string ligne; std::getline(fichier, ligne);) {
        if (ligne.empty() || ligne[0] == '#') continue;
        // «poids:type:motif[:drapeaux]»
        const size_t a = ligne.find(':');
        // Without a first colon, b is npos as well, so the single test below covers both.
        const size_t b = a == std::string::npos ? a : ligne.find(':', a + 1);
        if (b == std::string::npos) continue;
        // Only the extensions' patterns («*.ext») are ever asked for.
        if (ligne.compare(b + 1, 2, "*.") != 0) continue;
        const size_t c = ligne.find(':', b + 1);
        // «50:text/html:*.HTML:cs» gives 50, text/html and *.html, the flags dropped. A weight
        // that is not a number counts as 0.
        globs.push_back({std::atoi(ligne.substr(0, a).c_str()), ligne.substr(a + 1, b - a - 1),
                         Minuscules(ligne.substr(b + 1, c == std::string::npos ? std::string::npos : c - b - 1))});
    }
}

const std::vector<IndexTypesMime::Glob>& IndexTypesMime::Globs() const
{
    if (mesGlobs) return *mesGlobs;
    // Set before reading, so a machine without any glob file keeps an empty table and is not
    // searched again.
    mesGlobs.emplace();
    for (const std::string& dossier : DossiersDonneesXDG()) {
        std::ifstream globs(dossier + "/mime/globs2");
        LisGlobs(globs, *mesGlobs);
    }
    return *mesGlobs;
}

const std::vector<IndexTypesMime::Entree>& IndexTypesMime::Entrees() const
{
    if (mesEntrees) return *mesEntrees;
    mesEntrees.emplace();
    std::set<std::string> vues;
    for (const std::string& dossier : DossiersDonneesXDG()) {
        std::error_code ec;
        std::vector<fs::path> fichiers;
        // With the error code, a missing folder is an empty range instead of an exception.
        for (const auto& e : fs::directory_iterator(dossier + "/applications", ec)) {
            if (e.path().extension() == ".desktop") fichiers.push_back(e.path());
        }
        // Directory order is unspecified; sorting makes the answers repeatable.
        std::sort(fichiers.begin(), fichiers.end());
        for (const fs::path& f : fichiers) {
            // The name is recorded before the entry is read, so one that is unreadable or lists no
            // types still hides its namesakes in later folders.
            if (!vues.insert(f.filename().string()).second) continue;
            auto hote = InfoHote::Lis(f.string());
            if (!hote || hote->typesMime.empty()) continue;
            mesEntrees->push_back({f.string(), std::move(hote->typesMime)});
        }
    }
    return *mesEntrees;
}

std::vector<std::string> IndexTypesMime::TypesPourExtension(const std::string& extension) const
{
    if (extension.empty()) return {};
    const std::string motif = "*." + Minuscules(extension);
    std::vector<std::pair<int, std::string>> trouves;
    for (const Glob& g : Globs()) {
        if (g.motif != motif) continue;
        // A type listed several times keeps the weight first met.
        if (std::none_of(trouves.begin(), trouves.end(), [&](const auto& t) { return t.second == g.type; }))
            trouves.emplace_back(g.poids, g.type);
    }
    // Stable, so equal weights keep the order of the folders: A 50, B 80, C 50 gives B, A, C.
    std::stable_sort(trouves.begin(), trouves.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    std::vector<std::string> types;
    for (auto& t : trouves) types.push_back(std::move(t.second));
    return types;
}

std::vector<std::string> IndexTypesMime::EntreesPourTypes(const std::vector<std::string>& types) const
{
    std::vector<std::string> entrees;
    if (types.empty()) return entrees;
    for (const Entree& e : Entrees()) {
        const bool ouvre = std::any_of(e.types.begin(), e.types.end(), [&](const std::string& t) {
            return std::find(types.begin(), types.end(), t) != types.end();
        });
        if (ouvre) entrees.push_back(e.chemin);
    }
    return entrees;
}

}  // namespace integ
