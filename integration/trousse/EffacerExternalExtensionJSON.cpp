#include "integration/trousse/EffacerExternalExtensionJSON.h"

#include <filesystem>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/UtilJSONPreferences.h"

namespace integ {

std::unique_ptr<EffacerExternalExtensionJSON> EffacerExternalExtensionJSON::ActionAvecChemin(std::string chemin)
{
    return std::make_unique<EffacerExternalExtensionJSON>(std::move(chemin));
}

bool EffacerExternalExtensionJSON::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    log.Log("EffacerExternalExtensionJSON executeAvecVariables:" + DecrisValeur(variables));
    if (UtilJSONPreferences::RefuseEnAdministrateur("EffacerExternalExtensionJSON")) return true;
    const std::string chemin = CheminSelonVariables(variables);
    std::error_code ec;
    if (!std::filesystem::exists(chemin, ec)) return true;
    auto objet = UtilJSONPreferences::LisObjet(chemin, "EffacerExternalExtensionJSON");
    if (objet && objet->ModifieDictionnaire().erase(UtilJSONPreferences::kCleInstallation) > 0)
        UtilJSONPreferences::EcrisPrefs(*objet, chemin);
    return true;
}

std::unique_ptr<IAAction> EffacerExternalExtensionJSON::Copie() const
{
    return ActionAvecChemin(ExternalExtensions());
}

std::unique_ptr<IAAction> EffacerExternalExtensionJSON::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    auto chemin = LisChemin(lecture);
    return chemin ? ActionAvecChemin(std::move(*chemin)) : nullptr;
}

std::unique_ptr<IAAction> EffacerExternalExtensionJSON::LisCles(const plat::ArchiveCles& archive)
{
    auto chemin = LisChemin(archive);
    return chemin ? ActionAvecChemin(std::move(*chemin)) : nullptr;
}

}  // namespace integ
