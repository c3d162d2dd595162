#include "integration/trousse/ActionExternalExtensions.h"

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/UtilJSONPreferences.h"

namespace integ {

plat::ValeurPref ActionExternalExtensions::EntreeConnecteur(const std::string& version)
{
    plat::ValeurPref entree = plat::ValeurPref::DeDictionnaire();
    entree.Ajoute("external_crx", plat::ValeurPref::Chaine(UtilJSONPreferences::kNomFichierInstallation));
    entree.Ajoute("external_version", plat::ValeurPref::Chaine(version));
    return entree;
}

std::string ActionExternalExtensions::CheminSelonVariables(const plat::ValeurPref& variables) const
{
    return ExpandeTilde(ChaineSelonVariables(monExternalExtensions, variables));
}

void ActionExternalExtensions::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    archive.EcrisChaine(monExternalExtensions);
}

void ActionExternalExtensions::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    archive.EcrisChaine("externalExtensions", monExternalExtensions);
}

std::optional<std::string> ActionExternalExtensions::LisChemin(plat::LectureArchiveSequentielle& lecture)
{
    return lecture.LisChaine();
}

std::optional<std::string> ActionExternalExtensions::LisChemin(const plat::ArchiveCles& archive)
{
    return archive.LisChaine("externalExtensions");
}

}  // namespace integ
