#include "integration/trousse/IntegrationChromium.h"

#include <filesystem>

#include "integration/trousse/EcrireFichierExternalExtensionsJSON.h"
#include "integration/trousse/EffacerExternalExtensionJSON.h"
#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAActionCopie.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAGestionRessources.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/UtilJSONPreferences.h"
#include "platform/sys/Dossiers.h"

namespace integ {

namespace fs = std::filesystem;
using plat::ValeurPref;

namespace {

constexpr char kManifesteNatif[] = "${D}/NativeMessaging/fr.elvorin.pair.chromium.json";

// The connector offered in the external-extensions file and not taken by
// the browser yet: the offered version, when the entry names a package
// that is there and the browser has not run since the offer (its «Local
// State», which it rewrites at every run, is not newer than the file).
// None once the browser ran: from then on only its profiles tell.
std::optional<IANumeroVersion> OffreEnAttente(const fs::path& dossier)
{
    const fs::path externes = dossier / "External Extensions";
    const fs::path fichier = externes / "external_extensions.json";
    std::error_code ec;
    const auto offre = fs::last_write_time(fichier, ec);
    if (ec) return std::nullopt;
    const auto etat = fs::last_write_time(dossier / "Local State", ec);
    if (!ec && etat > offre) return std::nullopt;
    const auto entree = UtilJSONPreferences::LisMembre(fichier.string(), {UtilJSONPreferences::kCleInstallation},
                                                       "IntegrationChromium");
    if (!entree || !entree->EstDictionnaire()) return std::nullopt;
    const ValeurPref* paquet = entree->Cherche("external_crx");
    const ValeurPref* version = entree->Cherche("external_version");
    if (!paquet || !paquet->EstChaine() || !version || !version->EstChaine()) return std::nullopt;
    // A relative package name is beside the file, as the browser reads it.
    const fs::path chemin = fs::path(paquet->DonneChaine()).is_absolute() ? fs::path(paquet->DonneChaine())
                                                                          : externes / paquet->DonneChaine();
    if (!fs::is_regular_file(chemin, ec)) return std::nullopt;
    return IANumeroVersion::VersionAvecChaine(version->DonneChaine());
}

// The mirror of the offer: the connector withdrawn from the
// external-extensions file (by its removal) while a profile still holds
// it, the browser not having run since (its «Local State» not newer than
// the file). The browser uninstalls it at its next start; until then the
// host counts as without the connector. A file that does not read, or that
// still offers the connector, is no withdrawal. The profiles are what the
// browser left at its last run: an extension installed some other way
// while an outside program rewrote the file since reads as withdrawn until
// the browser runs again (it is then offered for installation, which only
// writes the offer back).
bool RetraitEnAttente(const fs::path& dossier)
{
    const fs::path fichier = dossier / "External Extensions" / "external_extensions.json";
    std::error_code ec;
    const auto retrait = fs::last_write_time(fichier, ec);
    if (ec) return false;
    const auto etat = fs::last_write_time(dossier / "Local State", ec);
    if (!ec && etat > retrait) return false;
    const auto objet = UtilJSONPreferences::LisObjet(fichier.string(), "IntegrationChromium");
    return objet && objet->Cherche(UtilJSONPreferences::kCleInstallation) == nullptr;
}

}  // namespace

std::string IntegrationChromium::DossierChromium()
{
    return plat::DossierConfigurationUtilisateurReel() + "/chromium";
}

IAIntegration IntegrationChromium::Integration()
{
    IntegrationChromium b;
    b.MetsInstallationEnRoot(false);
    b.MetsNomApplication("Chromium");
    b.MetsIdentificateurApplication("chromium");
    b.MetsExtensionFichier("html");
    b.MetsClefPourVersion("programme:--version");
    b.MetsVersionMajeureMin(100);
    b.MetsPrecisionMin(1);
    b.MetsPrecisionMax(1);
    b.MetsConditionInstallation(IACondition::ConditionAvecDossier("chromium", 2, 1, IAErreur(1)));
    ValeurPref variables = ValeurPref::DeDictionnaire();
    variables.Ajoute("DOSSIER_CHROMIUM", ValeurPref::Chaine(DossierChromium()));
    b.AjouteVariables(variables);
    const std::string externes = "${DOSSIER_CHROMIUM}/External Extensions";
    const std::string paquet = externes + "/" + UtilJSONPreferences::kNomFichierInstallation;
    const std::string fichier = externes + "/external_extensions.json";
    const std::string natifs = "${DOSSIER_CHROMIUM}/NativeMessagingHosts";
    const std::string manifeste = natifs + "/fr.elvorin.pair.chromium.json";
    b.AjouteActionInstallation(IAActionCreeDossier::ActionAvecChemin(externes, 0755, true));
    b.AjouteActionInstallation(IAActionCopie::ActionAvecSource(UtilJSONPreferences::kCheminPaquet, paquet));
    b.AjouteActionInstallation(EcrireFichierExternalExtensionsJSON::ActionAvecChemin(fichier));
    b.AjouteActionInstallation(IAActionCreeDossier::ActionAvecChemin(natifs, 0755, true));
    b.AjouteActionInstallation(IAActionCopie::ActionAvecSource(kManifesteNatif, manifeste));
    b.AjouteActionDesinstallation(EffacerExternalExtensionJSON::ActionAvecChemin(fichier));
    b.AjouteActionDesinstallation(IAActionEfface::ActionAvecFichier(paquet));
    b.AjouteActionDesinstallation(IAActionEfface::ActionAvecFichier(manifeste));
    return b.IntegrationUtil::Integration();
}

std::string IntegrationChromium::Version() const
{
    const auto manifeste = UtilJSONPreferences::LisManifestePaquet(UtilJSONPreferences::kCheminPaquet,
                                                                   IAGestionRessources::Partagee().Variables());
    const auto version = manifeste ? UtilJSONPreferences::TrouveVersionDansManifest(*manifeste) : std::nullopt;
    return version ? version->Chaine() : std::string();
}

std::optional<std::pair<IANumeroVersion, bool>> IntegrationChromium::EntreeConnecteur(const ValeurPref& preferences)
{
    const ValeurPref* extensions = preferences.EstDictionnaire() ? preferences.Cherche("extensions") : nullptr;
    const ValeurPref* reglages =
        extensions && extensions->EstDictionnaire() ? extensions->Cherche("settings") : nullptr;
    const ValeurPref* entree =
        reglages && reglages->EstDictionnaire() ? reglages->Cherche(UtilJSONPreferences::kCleInstallation) : nullptr;
    return entree ? EntreeDeReglages(*entree) : std::nullopt;
}

std::optional<std::pair<IANumeroVersion, bool>> IntegrationChromium::EntreeDansFichier(const std::string& fichier)
{
    const auto entree = UtilJSONPreferences::LisMembre(
        fichier, {"extensions", "settings", UtilJSONPreferences::kCleInstallation}, "IntegrationChromium");
    return entree ? EntreeDeReglages(*entree) : std::nullopt;
}

std::optional<std::pair<IANumeroVersion, bool>> IntegrationChromium::EntreeDeReglages(const ValeurPref& reglage)
{
    const ValeurPref* entree = &reglage;
    if (!entree->EstDictionnaire()) return std::nullopt;
    std::optional<IANumeroVersion> version;
    if (const ValeurPref* m = entree->Cherche("manifest"); m && m->EstDictionnaire())
        if (const ValeurPref* v = m->Cherche("version"); v && v->EstChaine())
            version = IANumeroVersion::VersionAvecChaine(v->DonneChaine());
    const ValeurPref* chemin = entree->Cherche("path");
    if (!version && chemin && chemin->EstChaine())
        version = IANumeroVersion::VersionAvecChaine(fs::path(chemin->DonneChaine()).filename().string());
    // What the browser leaves under an extension it uninstalled (an empty
    // object, or settings without manifest or path) is no installed one.
    if (!entree->Cherche("manifest") && !(chemin && chemin->EstChaine())) return std::nullopt;
    // Disabled: «state» 0 (older browsers), or reasons listed in
    // «disable_reasons» (a non-empty array, or a non-zero mask).
    const ValeurPref* etat = entree->Cherche("state");
    const ValeurPref* raisons = entree->Cherche("disable_reasons");
    const bool active = !(etat && etat->EstNombre() && etat->DonneEntier() == 0) &&
                        !(raisons && raisons->EstTableau() && !raisons->DonneTableau().empty()) &&
                        !(raisons && raisons->EstNombre() && raisons->DonneEntier() != 0);
    return std::make_pair(version.value_or(IANumeroVersion()), active);
}

void IntegrationChromium::Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                                      std::optional<std::string>& versionInstallee) const
{
    const ValeurPref variables = VariablesPour(application);
    const ValeurPref* dossier = variables.Cherche("DOSSIER_CHROMIUM");
    estIntegray = false;
    bool toutesActives = true;
    std::optional<IANumeroVersion> plusBasse;
    std::error_code ec;
    if (dossier && dossier->EstChaine() && fs::is_directory(dossier->DonneChaine(), ec)) {
        for (const auto& profil : fs::directory_iterator(dossier->DonneChaine(), ec)) {
            for (const char* nom : {"Secure Preferences", "Preferences"}) {
                const fs::path fichier = profil.path() / nom;
                if (!fs::is_regular_file(fichier, ec)) continue;
                const auto entree = EntreeDansFichier(fichier.string());
                if (!entree) continue;
                estIntegray = true;
                toutesActives = toutesActives && entree->second;
                if (!plusBasse || entree->first.EstPlusPetit(&*plusBasse)) plusBasse = entree->first;
            }
        }
    }
    const IANumeroVersion paquet = IANumeroVersion::VersionAvecChaine(Version());
    if (!estIntegray) {
        // Offered and waiting for the browser's next start, which installs
        // it: the connector is there for the user, not to be offered again.
        const auto offre = dossier && dossier->EstChaine() ? OffreEnAttente(dossier->DonneChaine()) : std::nullopt;
        estIntegray = offre.has_value();
        estAJour = offre && offre->EstPlusGrandOuEgal(&paquet);
        if (offre) versionInstallee = offre->Chaine();
        return;
    }
    if (dossier && dossier->EstChaine() && RetraitEnAttente(dossier->DonneChaine())) {
        IALog_::Partagee().Log("IntegrationChromium - connecteur retiré, désinstallé au prochain démarrage : " +
                               dossier->DonneChaine());
        estIntegray = false;
        estAJour = false;
        return;
    }
    versionInstallee = plusBasse->Chaine();
    estAJour = toutesActives && plusBasse->EstPlusGrandOuEgal(&paquet);
}

}  // namespace integ
