/*
 * Builds the path of the Preferences folder as text, creating the folder on the way; an empty text
 * stands for failure. The buffer form calls the string form and adds only the size check and the
 * copy.
 */
#include "base/io/DossierPreferences.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/sys/Dossiers.h"

namespace {

// Creates every missing folder of an absolute path (user-only rights).
bool CreeDossiers(const std::string& chemin)
{
    if (chemin.empty() || chemin[0] != '/') return false;
    // For /home/u/x this makes /home, /home/u, then /home/u/x, the last round being the one where
    // find gives npos. EEXIST may also mean a plain file, hence the stat at the end.
    for (std::size_t fin = chemin.find('/', 1);; fin = chemin.find('/', fin + 1)) {
        const std::string partie = chemin.substr(0, fin);
        if (::mkdir(partie.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (fin == std::string::npos) break;
    }
    struct stat etat {};
    return ::stat(chemin.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode);
}

bool EstNomSimple(const char* nom)
{
    return std::strchr(nom, '/') == nullptr && std::strcmp(nom, ".") != 0 && std::strcmp(nom, "..") != 0;
}

}  // namespace

std::string DonneCheminDossierPreferences(const char* sousDossier)
{
    std::string configuration = plat::DossierConfigurationUtilisateur();
    if (configuration.empty()) return std::string();
    while (configuration.size() > 1 && configuration.back() == '/') configuration.pop_back();
    std::string dossier = configuration + (configuration == "/" ? "" : "/") + "Quorel";
    if (!CreeDossiers(dossier)) return std::string();
    dossier += '/';
    if (sousDossier != nullptr && sousDossier[0] != '\0') {
        // A slash or ".." would lead out of the Preferences folder.
        if (!EstNomSimple(sousDossier)) return std::string();
        dossier += sousDossier;
        dossier += '/';
    }
    return dossier;
}

bool DonneCheminDossierPreferences(char* tampon, const char* sousDossier, std::size_t taille)
{
    if (tampon == nullptr || taille == 0) return false;
    tampon[0] = '\0';
    const std::string chemin = DonneCheminDossierPreferences(sousDossier);
    // The equal case is refused too, since the NUL needs one byte.
    if (chemin.empty() || chemin.size() >= taille) return false;
    std::memcpy(tampon, chemin.c_str(), chemin.size() + 1);
    return true;
}
