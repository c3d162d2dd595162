#pragma once
// The profiles a Mozilla-family program lists in its «profiles.ini»: the
// «Path=» of every «[Profile…]» section, relative to the file's folder
// unless «IsRelative=0». Only folders that exist and lie inside that folder
// are given (links resolved): a path with a «..» component, an absolute
// path elsewhere, or one whose links lead out is skipped with a log line,
// so that nothing an installation writes into a profile lands outside the
// program's own folder.
#include <string>
#include <vector>

namespace integ {

class ProfilsMozilla {
public:
    // The profile folders of the file, in its order, each once.
    static std::vector<std::string> Dossiers(const std::string& profilsIni);
    // The same from the file's text, the folder it lies in given.
    static std::vector<std::string> DossiersDansTexte(const std::string& texte, const std::string& racine);
};

}  // namespace integ
