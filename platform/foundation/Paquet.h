#pragma once
// A bundle folder: an information dictionary ("Info.plist", an XML property
// list), resources by name and type ("Resources/<name>.<type>") and
// localised strings ("Resources/<language>.lproj/<table>.strings", lines of
// "key" = "value";). The main bundle is the installed data folder unless a
// program or a test sets another.

#include <map>
#include <optional>
#include <string>

#include "platform/defaults/ValeurPref.h"

namespace plat {

class Paquet {
public:
    explicit Paquet(std::string dossier, std::string langue = "fr");

    // The main bundle (made on first use from the installed data folder).
    static Paquet& Principal();
    // Makes the main bundle the one of `dossier` (an empty text: the
    // installed data folder again).
    static void MetsDossierPrincipal(const std::string& dossier);

    const std::string& Dossier() const { return monDossier; }
    // The information dictionary, read at each call; empty when the file is
    // missing or unreadable.
    ValeurPref::Dictionnaire DictionnaireInfo() const;
    // One string of the information dictionary; none when missing or not a
    // string.
    std::optional<std::string> ChaineInfo(const std::string& cle) const;
    // The path of a resource, empty when no such file exists.
    std::string CheminRessource(const std::string& nom, const std::string& type) const;
    // The localised string of a key in a table ("Localizable" by default):
    // the default when given and the key has no translation, else the key.
    std::string ChaineLocalisee(const std::string& cle, const std::string& defaut = {},
                                const std::string& table = "Localizable") const;

private:
    const std::map<std::string, std::string>& Table(const std::string& table) const;

    std::string monDossier;
    std::string maLangue;
    mutable std::map<std::string, std::map<std::string, std::string>> mesTables;
};

}  // namespace plat
