#include "integration/trousse/IntegrationChrome.h"

#include <filesystem>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IAGestionRessources.h"
#include "integration/trousse/IntegrationChromium.h"
#include "integration/trousse/UtilJSONPreferences.h"

namespace integ {

using plat::ValeurPref;

void IntegrationChrome::ConfigureChrome(std::int32_t majeureMin, std::int32_t majeureMax)
{
    MetsNomApplication("Chrome");
    MetsIdentificateurApplication("com.google.Chrome");
    MetsExtensionFichier("crx");
    MetsClefPourVersion("CFBundleShortVersionString");
    MetsVersionMajeureMin(majeureMin);
    MetsVersionMajeureMax(majeureMax);
    MetsPrecisionMin(1);
    MetsPrecisionMax(3);
    MetsConditionInstallation(IACondition::ConditionAvecDossier("Google/Chrome", 3, 1, IAErreur(1)));
}

std::string IntegrationChrome::DonneVersionInstallation() const
{
    const auto manifeste = UtilJSONPreferences::LisManifestePaquet(UtilJSONPreferences::kCheminPaquet,
                                                                   IAGestionRessources::Partagee().Variables());
    const auto version = manifeste ? UtilJSONPreferences::TrouveVersionDansManifest(*manifeste) : std::nullopt;
    return version ? version->Chaine() : std::string();
}

std::vector<std::string> IntegrationChrome::FichiersPreferences()
{
    return TrouveCheminsSelonExpReg(ExpandeTilde(UtilJSONPreferences::kCheminFichierPreferences));
}

namespace {

// The connector's entry in one profile's preference file; none when the
// file does not read or holds none.
std::optional<ValeurPref> EntreeProfil(const std::string& fichier)
{
    return UtilJSONPreferences::LisMembre(fichier, {"extensions", "settings", UtilJSONPreferences::kCleInstallation},
                                          "IntegrationChrome");
}

}  // namespace

std::optional<IANumeroVersion> IntegrationChrome::DonneVersionInstalleeSousApp(IAApplication& application) const
{
    std::optional<IANumeroVersion> plusBasse;
    for (const std::string& fichier : FichiersPreferences()) {
        const auto entree = EntreeProfil(fichier);
        const auto lue = entree ? IntegrationChromium::EntreeDeReglages(*entree) : std::nullopt;
        if (!lue) continue;
        if (!plusBasse || lue->first.EstPlusPetit(&*plusBasse)) plusBasse = lue->first;
    }
    if (plusBasse) return plusBasse;
    if (auto v = DonneVersionDansExternalExtensions(kCheminFichierExternalExtensions16)) return v;
    return DonneVersionDansExternalExtensions(
        ChaineSelonVariables(kCheminFichierExternalExtensions14, VariablesPour(application)));
}

std::optional<IANumeroVersion> IntegrationChrome::DonneVersionDansExternalExtensions(const std::string& chemin)
{
    const std::string fichier = ExpandeTilde(chemin);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fichier, ec)) return std::nullopt;
    const auto entree =
        UtilJSONPreferences::LisMembre(fichier, {UtilJSONPreferences::kCleInstallation}, "IntegrationChrome");
    const ValeurPref* version = entree && entree->EstDictionnaire() ? entree->Cherche("external_version") : nullptr;
    if (!version || !version->EstChaine()) return std::nullopt;
    return IANumeroVersion::VersionAvecChaine(version->DonneChaine());
}

bool IntegrationChrome::TousLesProfilsSontActifs() const
{
    for (const std::string& fichier : FichiersPreferences()) {
        const auto entree = EntreeProfil(fichier);
        const ValeurPref* etat = entree && entree->EstDictionnaire() ? entree->Cherche("state") : nullptr;
        if (etat && !(etat->EstNombre() && etat->DonneEntier() == 1)) return false;
    }
    return true;
}

void IntegrationChrome::EtatCommun(IAApplication& application, bool& estIntegray, bool& estAJour,
                                   std::optional<std::string>& versionInstallee) const
{
    IntegrationUtil::Application(application, estIntegray, estAJour, versionInstallee);
    if (!estIntegray || !estAJour) return;
    const auto installee = DonneVersionInstalleeSousApp(application);
    if (installee) versionInstallee = installee->Chaine();
    const std::string paquet = DonneVersionInstallation();
    // A package that is not the connector's is never current.
    if (paquet.empty()) {
        estAJour = false;
        return;
    }
    const IANumeroVersion attendue = IANumeroVersion::VersionAvecChaine(paquet);
    estAJour = installee && installee->EstPlusGrandOuEgal(&attendue);
}

}  // namespace integ
