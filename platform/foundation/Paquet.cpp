/*
 * Finds files under a bundle's folder and reads two formats from them: the property list of
 * information and the lines of translated strings. The property list is parsed again for each
 * request, while a string table is parsed once per object and kept in mesTables. One process-wide
 * bundle lives in gPrincipal, created or replaced under gMutexPrincipal.
 */
#include "platform/foundation/Paquet.h"

#include <sys/stat.h>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

#include "platform/defaults/ListeProprietes.h"
#include "platform/sys/Dossiers.h"

namespace plat {

namespace {

std::mutex gMutexPrincipal;
std::unique_ptr<Paquet> gPrincipal;

bool EstFichier(const std::string& chemin)
{
    struct stat st;
    // stat follows links, so a link to a regular file counts; a folder does not.
    return stat(chemin.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Reads a quoted text from `p` (at its opening quote); the escapes \" \\ \n.
bool LisGuillemets(const std::string& s, size_t& p, std::string& sortie)
{
    if (p >= s.size() || s[p] != '"') return false;
    ++p;
    sortie.clear();
    while (p < s.size() && s[p] != '"') {
        // A backslash gives the character after it, except that n gives a line break: \" gives a
        // quote and \t gives a plain t.
        if (s[p] == '\\' && p + 1 < s.size()) {
            ++p;
            sortie += s[p] == 'n' ? '\n' : s[p];
        } else {
            sortie += s[p];
        }
        ++p;
    }
    // No closing quote was found: sortie holds a partial text that the caller must drop. On
    // success p ends just past the closing quote.
    if (p >= s.size()) return false;
    ++p;
    return true;
}

}  // namespace

Paquet::Paquet(std::string dossier, std::string langue) : monDossier(std::move(dossier)), maLangue(std::move(langue)) {}

Paquet& Paquet::Principal()
{
    std::lock_guard l(gMutexPrincipal);
    if (!gPrincipal) gPrincipal = std::make_unique<Paquet>(DossierDonneesInstallees());
    return *gPrincipal;
}

void Paquet::MetsDossierPrincipal(const std::string& dossier)
{
    std::lock_guard l(gMutexPrincipal);
    // The earlier bundle is destroyed here, so a reference obtained from Principal must not be
    // used after this call.
    gPrincipal = std::make_unique<Paquet>(dossier.empty() ? DossierDonneesInstallees() : dossier);
}

ValeurPref::Dictionnaire Paquet::DictionnaireInfo() const
{
    std::ifstream f(monDossier + "/Info.plist", std::ios::binary);
    if (!f) return {};
    std::stringstream contenu;
    contenu << f.rdbuf();
    const std::string texte = contenu.str();
    ValeurPref valeur;
    if (!LisListeProprietes(texte.data(), texte.size(), &valeur) || !valeur.EstDictionnaire()) return {};
    return valeur.DonneDictionnaire();
}

std::optional<std::string> Paquet::ChaineInfo(const std::string& cle) const
{
    auto info = DictionnaireInfo();
    auto it = info.find(cle);
    if (it == info.end() || !it->second.EstChaine()) return std::nullopt;
    return it->second.DonneChaine();
}

std::string Paquet::CheminRessource(const std::string& nom, const std::string& type) const
{
    if (nom.empty() || nom.find("..") != std::string::npos) return {};
    const std::string fichier = type.empty() ? nom : nom + "." + type;
    // The language folder comes first, so a localised file hides the common one: "Aide" and "html"
    // try Resources/fr.lproj/Aide.html, then Resources/Aide.html.
    for (const std::string& chemin :
         {monDossier + "/Resources/" + maLangue + ".lproj/" + fichier, monDossier + "/Resources/" + fichier}) {
        if (EstFichier(chemin)) return chemin;
    }
    return {};
}

const std::map<std::string, std::string>& Paquet::Table(const std::string& table) const
{
    auto it = mesTables.find(table);
    if (it != mesTables.end()) return it->second;
    // The entry is made before the file is opened, so a missing file leaves an empty table and is
    // not looked for again. Adding other tables to the map does not move this one, so the returned
    // reference stays valid.
    std::map<std::string, std::string>& entrees = mesTables[table];
    std::ifstream f(monDossier + "/Resources/" + maLangue + ".lproj/" + table + ".strings", std::ios::binary);
    std::string ligne;
    while (std::getline(f, ligne)) {
        size_t p = ligne.find('"');
        std::string cle, valeur;
        if (p == std::string::npos || !LisGuillemets(ligne, p, cle)) continue;
        // The search starts after the key's closing quote, so an equals sign inside the key is not
        // taken for the separator. A line that does not fit is skipped, and a repeated key keeps
        // its last value.
        p = ligne.find('=', p);
        if (p == std::string::npos) continue;
        p = ligne.find('"', p);
        if (p == std::string::npos || !LisGuillemets(ligne, p, valeur)) continue;
        entrees[cle] = valeur;
    }
    return entrees;
}

std::string Paquet::ChaineLocalisee(const std::string& cle, const std::string& defaut, const std::string& table) const
{
    const auto& t = Table(table);
    auto it = t.find(cle);
    // An empty translation counts as found and is returned as it is.
    if (it != t.end()) return it->second;
    return defaut.empty() ? cle : defaut;
}

}  // namespace plat
