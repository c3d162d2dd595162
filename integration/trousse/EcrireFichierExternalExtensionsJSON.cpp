#include "integration/trousse/EcrireFichierExternalExtensionsJSON.h"

#include <filesystem>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/UtilJSONPreferences.h"

namespace integ {

std::unique_ptr<EcrireFichierExternalExtensionsJSON> EcrireFichierExternalExtensionsJSON::ActionAvecChemin(
    std::string chemin)
{
    return std::make_unique<EcrireFichierExternalExtensionsJSON>(std::move(chemin));
}

bool EcrireFichierExternalExtensionsJSON::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    log.Log("EcrireFichierExternalExtensionsJSON executeAvecVariables:" + DecrisValeur(variables));
    if (UtilJSONPreferences::RefuseEnAdministrateur("EcrireFichierExternalExtensionsJSON")) return true;
    const std::string chemin = CheminSelonVariables(variables);
    log.Log("cheminExternalExtensions: " + chemin);
    std::error_code ec;
    std::optional<plat::ValeurPref> objet = plat::ValeurPref::DeDictionnaire();
    if (std::filesystem::exists(chemin, ec))
        objet = UtilJSONPreferences::LisObjet(chemin, "EcrireFichierExternalExtensionsJSON");
    if (!objet) return true;
    const auto manifeste = UtilJSONPreferences::LisManifestePaquet(UtilJSONPreferences::kCheminPaquet, variables);
    const plat::ValeurPref* version = manifeste ? manifeste->Cherche("version") : nullptr;
    if (!version || !version->EstChaine()) {
        log.Log("EcrireFichierExternalExtensionsJSON - pas de version dans le manifeste du paquet");
        return true;
    }
    objet->Ajoute(UtilJSONPreferences::kCleInstallation, EntreeConnecteur(version->DonneChaine()));
    UtilJSONPreferences::EcrisPrefs(*objet, chemin);
    return true;
}

std::unique_ptr<IAAction> EcrireFichierExternalExtensionsJSON::Copie() const
{
    return ActionAvecChemin(ExternalExtensions());
}

std::unique_ptr<IAAction> EcrireFichierExternalExtensionsJSON::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    auto chemin = LisChemin(lecture);
    return chemin ? ActionAvecChemin(std::move(*chemin)) : nullptr;
}

std::unique_ptr<IAAction> EcrireFichierExternalExtensionsJSON::LisCles(const plat::ArchiveCles& archive)
{
    auto chemin = LisChemin(archive);
    return chemin ? ActionAvecChemin(std::move(*chemin)) : nullptr;
}

}  // namespace integ
