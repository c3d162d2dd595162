/*
 * Reads a city list from JSON into names with a French-speaking flag, and finds the package's
 * version. Lis loads the file and passes its text to LisTexte, which can also be called directly
 * on text already in memory.
 */
#include "engine/lexicon/generateur/LecteurVilles.h"

#include <fstream>
#include <sstream>

#include "engine/lexicon/generateur/LecteurHunspell.h"
#include "engine/lexicon/generateur/LecteurJson.h"

std::vector<Ville> LecteurVilles::LisTexte(const std::string& texte, const std::string& fichier)
{
    std::vector<Ville> r;
    LecteurJson::LisObjets(texte, fichier, "", [&](const ObjetJson& o) {
        const std::string* nom = LecteurJson::Champ(o, "name");
        const std::string* pays = LecteurJson::Champ(o, "country");
        // An object without a name or country, or with an empty name, is skipped without an error.
        if (nom == nullptr || pays == nullptr || nom->empty()) return;
        const std::string* division = LecteurJson::Champ(o, "admin1");
        // A Canadian city without a division counts as not French-speaking.
        const bool francophone = *pays == "FR" || *pays == "BE" || *pays == "CH" || *pays == "LU" || *pays == "MC" ||
                                 (*pays == "CA" && division != nullptr && *division == "10");
        r.push_back({*nom, francophone});
    });
    return r;
}

std::vector<Ville> LecteurVilles::Lis(const std::string& dossierPaquet)
{
    const std::string chemin = dossierPaquet + "/cities.json";
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) throw ErreurSourceLexique(chemin, 0, "cannot be read (the package cities.json)");
    std::ostringstream o;
    o << flux.rdbuf();
    return LisTexte(o.str(), chemin);
}

std::string LecteurVilles::Version(const std::string& dossierPaquet)
{
    std::ifstream flux(dossierPaquet + "/package.json");
    std::string ligne;
    // A line scan, not a JSON parse: the key and its quoted value must stand on one line. A file
    // that cannot be opened yields no line and so the empty string.
    while (std::getline(flux, ligne)) {
        const std::size_t p = ligne.find("\"version\"");
        if (p == std::string::npos) continue;
        const std::size_t a = ligne.find('"', ligne.find(':', p) + 1);
        const std::size_t b = a == std::string::npos ? a : ligne.find('"', a + 1);
        if (b != std::string::npos) return ligne.substr(a + 1, b - a - 1);
    }
    return std::string();
}
