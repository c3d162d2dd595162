/*
 * Builds one list of French place names, countries first and subdivisions after. For each of the
 * two sets it loads the JSON text and the matching message catalogue, then lets the JSON parser
 * call back object by object. The callback translates the name, appends it with its code, and
 * appends a second entry when the translated name itself names an island.
 */
#include "engine/lexicon/generateur/LecteurIsoCodes.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/lexicon/generateur/LecteurCatalogueMo.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"
#include "engine/lexicon/generateur/LecteurJson.h"

namespace {

std::string LisFichier(const std::string& chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) throw ErreurSourceLexique(chemin, 0, "cannot be read (install the Debian package iso-codes)");
    std::ostringstream o;
    o << flux.rdbuf();
    return o.str();
}

// The result refers to one of the two arguments, so it must be copied while both still live; Lis
// does so inside its callback.
const std::string& Traduis(const std::map<std::string, std::string>& catalogue, const std::string& nom)
{
    auto it = catalogue.find(nom);
    return it == catalogue.end() ? nom : it->second;
}

bool CommencePar(const std::string& t, const std::string& debut)
{
    return t.compare(0, debut.size(), debut) == 0;
}

}  // namespace

std::string LecteurIsoCodes::IleNommee(const std::string& nom)
{
    // "Christmas, Île" is cut at the comma and gives "Christmas". Several words before the comma
    // give an empty result at once, without trying the prefixes below.
    for (const char* marque : {", \u00CEle", ", \u00CEles", ", \u00EEle", ", \u00EEles"}) {
        const std::size_t p = nom.find(marque);
        if (p != std::string::npos && p > 0) {
            const std::string avant = nom.substr(0, p);
            return avant.find(' ') == std::string::npos ? avant : std::string();
        }
    }
    // The space closing each mark separates singular from plural: "îles Cook" fails on "île " and
    // matches "îles ", which leaves "Cook".
    for (const char* marque : {"\u00EEle ", "\u00EEles ", "\u00CEle ", "\u00CEles "}) {
        if (!CommencePar(nom, marque)) continue;
        const std::string reste = nom.substr(std::string(marque).size());
        return reste.find(' ') == std::string::npos ? reste : std::string();
    }
    return std::string();
}

std::vector<NomIso> LecteurIsoCodes::Lis(const std::string& json, const std::string& catalogues)
{
    std::vector<NomIso> r;
    {
        const std::string chemin = json + "/iso_3166-1.json";
        const std::string texte = LisFichier(chemin);
        const auto catalogue = LecteurCatalogueMo::LisFichier(catalogues + "/iso_3166-1.mo");
        LecteurJson::LisObjets(texte, chemin, "3166-1", [&](const ObjetJson& o) {
            const std::string* code = LecteurJson::Champ(o, "alpha_2");
            if (code == nullptr) throw ErreurSourceLexique(chemin, 0, "a country without its alpha_2 code");
            // Each name present makes its own entry, so a code can appear several times, even with
            // the same French text.
            for (const char* champ : {"name", "official_name", "common_name"}) {
                const std::string* nom = LecteurJson::Champ(o, champ);
                if (nom == nullptr) continue;
                const std::string& fr = Traduis(catalogue, *nom);
                r.push_back({NomIso::pays, *code, fr});
                if (std::string ile = IleNommee(fr); !ile.empty()) r.push_back({NomIso::ile, *code, ile});
            }
        });
    }
    {
        const std::string chemin = json + "/iso_3166-2.json";
        const std::string texte = LisFichier(chemin);
        const auto catalogue = LecteurCatalogueMo::LisFichier(catalogues + "/iso_3166-2.mo");
        LecteurJson::LisObjets(texte, chemin, "3166-2", [&](const ObjetJson& o) {
            const std::string* code = LecteurJson::Champ(o, "code");
            const std::string* nom = LecteurJson::Champ(o, "name");
            const std::string* type = LecteurJson::Champ(o, "type");
            if (code == nullptr || nom == nullptr)
                throw ErreurSourceLexique(chemin, 0, "a subdivision without its code or name");
            // The test looks for a substring of the type as the JSON gives it, before any
            // translation; without a type the entry is a plain subdivision.
            const bool ile = type != nullptr &&
                             (type->find("island") != std::string::npos || type->find("Island") != std::string::npos ||
                              type->find("atoll") != std::string::npos);
            const std::string& fr = Traduis(catalogue, *nom);
            r.push_back({ile ? NomIso::ileSubdivision : NomIso::subdivision, *code, fr});
            if (std::string i = IleNommee(fr); !i.empty()) r.push_back({NomIso::ile, *code, i});
        });
    }
    return r;
}
