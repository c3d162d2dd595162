#include "integration/trousse/TypesMime.h"

#include <cstdlib>
#include <sstream>

#include "integration/trousse/IndexTypesMime.h"
#include "platform/sys/Dossiers.h"

namespace integ {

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
    return IndexTypesMime().TypesPourExtension(extension);
}

std::vector<std::string> EntreesPourTypes(const std::vector<std::string>& types)
{
    return IndexTypesMime().EntreesPourTypes(types);
}

}  // namespace integ
