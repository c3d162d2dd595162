#include "integration/trousse/InstalleDeJSONPreferences.h"

#include <algorithm>
#include <filesystem>

#include "integration/trousse/DesinstalleDeJSONPreferences.h"
#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/IATacheUnix.h"
#include "integration/trousse/UtilJSONPreferences.h"

namespace integ {

namespace fs = std::filesystem;
using plat::ValeurPref;

std::unique_ptr<InstalleDeJSONPreferences> InstalleDeJSONPreferences::Action()
{
    return std::make_unique<InstalleDeJSONPreferences>();
}

void InstalleDeJSONPreferences::AjouteEntree(ValeurPref& preferences, const ValeurPref& manifeste,
                                             const std::string& version)
{
    if (!preferences.EstDictionnaire() || !preferences.Cherche("extensions")) return;
    ValeurPref& extensions = preferences.ModifieDictionnaire().at("extensions");
    if (!extensions.EstDictionnaire()) return;
    DesinstalleDeJSONPreferences::RetireEntrees(preferences);
    const ValeurPref* reglages = extensions.Cherche("settings");
    if (!reglages || !reglages->EstDictionnaire()) extensions.Ajoute("settings", ValeurPref::DeDictionnaire());
    const std::string id = UtilJSONPreferences::kCleInstallation;
    ValeurPref entree = ValeurPref::DeDictionnaire();
    entree.Ajoute("location", ValeurPref::Entier(1));
    entree.Ajoute("manifest", manifeste);
    entree.Ajoute("path", ValeurPref::Chaine(id + "/" + version));
    entree.Ajoute("state", ValeurPref::Entier(1));
    extensions.ModifieDictionnaire().at("settings").Ajoute(id, std::move(entree));
    const ValeurPref* barre = extensions.Cherche("toolbar");
    if (!barre || !barre->EstTableau()) {
        extensions.Ajoute("toolbar", ValeurPref::DeTableau({ValeurPref::Chaine(id)}));
        return;
    }
    auto& elements = extensions.ModifieDictionnaire().at("toolbar").ModifieTableau();
    elements.erase(std::remove(elements.begin(), elements.end(), ValeurPref::Chaine(id)), elements.end());
    elements.push_back(ValeurPref::Chaine(id));
}

bool InstalleDeJSONPreferences::ExecuteAvecVariables(const ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    log.Log("InstalleDeJSONPreferences executeAvecVariables:" + DecrisValeur(variables));
    if (UtilJSONPreferences::RefuseEnAdministrateur("InstalleDeJSONPreferences")) return true;
    const std::string paquet = ChaineSelonVariables(UtilJSONPreferences::kCheminPaquet, variables);
    const auto manifeste = UtilJSONPreferences::LisManifestePaquet(paquet, variables);
    const ValeurPref* version = manifeste ? manifeste->Cherche("version") : nullptr;
    if (!version || !version->EstChaine()) {
        log.Log("InstalleDeJSONPreferences - pas de version dans le manifeste de " + paquet);
        return true;
    }
    for (const std::string& fichier :
         TrouveCheminsSelonExpReg(ExpandeTilde(UtilJSONPreferences::kCheminFichierPreferences))) {
        const fs::path profil = fs::path(fichier).parent_path();
        const fs::path dossier = profil / "Extensions" / UtilJSONPreferences::kCleInstallation;
        std::error_code ec;
        fs::remove_all(dossier, ec);
        fs::create_directories(dossier, ec);
        if (ec) {
            log.Log("InstalleDeJSONPreferences - " + dossier.string() + " : " + ec.message());
            continue;
        }
        IATacheUnix::ExecuteCommande("/usr/bin/unzip", {"-q", paquet, "-d", dossier / version->DonneChaine()}, nullptr,
                                     nullptr);
        auto preferences = UtilJSONPreferences::LisObjet(profil / "Preferences", "InstalleDeJSONPreferences");
        if (!preferences) continue;
        AjouteEntree(*preferences, *manifeste, version->DonneChaine());
        UtilJSONPreferences::EcrisPrefs(*preferences, profil / "Preferences");
    }
    return true;
}

std::unique_ptr<IAAction> InstalleDeJSONPreferences::Copie() const
{
    return Action();
}

void InstalleDeJSONPreferences::EcrisValeurs(plat::ArchiveSequentielle&) const {}
void InstalleDeJSONPreferences::ArchiveValeurs(plat::ArchiveCles&) const {}

std::unique_ptr<IAAction> InstalleDeJSONPreferences::LisValeurs(plat::LectureArchiveSequentielle&)
{
    return Action();
}

std::unique_ptr<IAAction> InstalleDeJSONPreferences::LisCles(const plat::ArchiveCles&)
{
    return Action();
}

}  // namespace integ
