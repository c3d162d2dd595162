#include "integration/trousse/DesinstalleDeJSONPreferences.h"

#include <algorithm>
#include <filesystem>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/UtilJSONPreferences.h"

namespace integ {

std::unique_ptr<DesinstalleDeJSONPreferences> DesinstalleDeJSONPreferences::Action()
{
    return std::make_unique<DesinstalleDeJSONPreferences>();
}

bool DesinstalleDeJSONPreferences::RetireEntrees(plat::ValeurPref& preferences)
{
    plat::ValeurPref* extensions = preferences.EstDictionnaire() && preferences.Cherche("extensions")
                                       ? &preferences.ModifieDictionnaire().at("extensions")
                                       : nullptr;
    if (!extensions || !extensions->EstDictionnaire() || !extensions->Cherche("settings")) return false;
    plat::ValeurPref& reglages = extensions->ModifieDictionnaire().at("settings");
    if (!reglages.EstDictionnaire()) return false;
    std::vector<std::string> retires;
    for (const auto& [id, entree] : reglages.DonneDictionnaire()) {
        const plat::ValeurPref* manifeste = entree.EstDictionnaire() ? entree.Cherche("manifest") : nullptr;
        if (manifeste && UtilJSONPreferences::TrouveVersionDansManifest(*manifeste)) retires.push_back(id);
    }
    for (const std::string& id : retires) reglages.ModifieDictionnaire().erase(id);
    if (extensions->Cherche("toolbar") && extensions->Cherche("toolbar")->EstTableau()) {
        auto& barre = extensions->ModifieDictionnaire().at("toolbar").ModifieTableau();
        barre.erase(std::remove_if(barre.begin(), barre.end(),
                                   [&](const plat::ValeurPref& v) {
                                       return v.EstChaine() && std::find(retires.begin(), retires.end(),
                                                                         v.DonneChaine()) != retires.end();
                                   }),
                    barre.end());
    }
    return !retires.empty();
}

bool DesinstalleDeJSONPreferences::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    log.Log("DesinstalleDeJSONPreferences executeAvecVariables:" + DecrisValeur(variables));
    if (UtilJSONPreferences::RefuseEnAdministrateur("DesinstalleDeJSONPreferences")) return true;
    for (const std::string& fichier :
         TrouveCheminsSelonExpReg(ExpandeTilde(UtilJSONPreferences::kCheminFichierPreferences))) {
        auto preferences = UtilJSONPreferences::LisObjet(fichier, "DesinstalleDeJSONPreferences");
        if (preferences && RetireEntrees(*preferences)) UtilJSONPreferences::EcrisPrefs(*preferences, fichier);
    }
    return true;
}

std::unique_ptr<IAAction> DesinstalleDeJSONPreferences::Copie() const
{
    return Action();
}

void DesinstalleDeJSONPreferences::EcrisValeurs(plat::ArchiveSequentielle&) const {}
void DesinstalleDeJSONPreferences::ArchiveValeurs(plat::ArchiveCles&) const {}

std::unique_ptr<IAAction> DesinstalleDeJSONPreferences::LisValeurs(plat::LectureArchiveSequentielle&)
{
    return Action();
}

std::unique_ptr<IAAction> DesinstalleDeJSONPreferences::LisCles(const plat::ArchiveCles&)
{
    return Action();
}

}  // namespace integ
