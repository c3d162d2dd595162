/*
 * Finds the plug-ins folder by testing the candidates on disk at each call, the main bundle's
 * first, then builds plug-in paths under it without checking that the plug-in itself exists.
 */
#include "platform/plugins/DossierPlugIns.h"

#include <sys/stat.h>

#include "platform/foundation/Paquet.h"

#ifndef ELVORIN_PLUGINS_CONSTRUCTION
#define ELVORIN_PLUGINS_CONSTRUCTION ""
#endif

namespace plat {

namespace {

bool EstDossier(const std::string& chemin)
{
    struct stat st;
    return !chemin.empty() && ::stat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string DossierPlugInsApplication()
{
    // Trailing slashes go, so "/opt/App//" gives "/opt/App/PlugIns"; a lone "/" stays.
    std::string paquet = Paquet::Principal().Dossier();
    while (paquet.size() > 1 && paquet.back() == '/') paquet.pop_back();
    if (!paquet.empty()) {
        const std::string dossier = paquet + "/PlugIns";
        if (EstDossier(dossier)) return dossier;
    }
    const std::string construction = ELVORIN_PLUGINS_CONSTRUCTION;
    return EstDossier(construction) ? construction : std::string();
}

std::string CheminPluginApplication(const std::string& nomFichier)
{
    // With no separator allowed and ".." refused, a path returned is always a direct child of the
    // folder.
    if (nomFichier.empty() || nomFichier == "." || nomFichier == ".." || nomFichier.find('/') != std::string::npos ||
        nomFichier.find('\0') != std::string::npos)
        return {};
    const std::string dossier = DossierPlugInsApplication();
    return dossier.empty() ? std::string() : dossier + "/" + nomFichier;
}

}  // namespace plat
