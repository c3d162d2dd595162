/*
 * Turns a mail client's names and folders into the full list of steps that unpack, remove and
 * check its extension. ConfigureCourrielleur sets the host's identity and the folder condition;
 * ModeleThunderbird3AvecIntegration then queries the object's virtual methods and adds variables
 * and actions to it. Whatever those methods depend on must be set before the model runs.
 */
#include "integration/trousse/IntegrationThunderbird.h"

#include <filesystem>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAActionChangePermission.h"
#include "integration/trousse/IAActionCommandeUNIX.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IAGestionRessources.h"

namespace integ {

// The major and minor version bounds are not set here; they are left to the caller.
void IntegrationThunderbird::ConfigureCourrielleur(const std::string& nom, const std::string& identifiant,
                                                   std::int64_t precisionMin, std::int64_t precisionMax,
                                                   const std::string& dossier, std::int32_t endroit)
{
    MetsInstallationEnRoot(false);
    MetsNomApplication(nom);
    MetsIdentificateurApplication(identifiant);
    MetsCreateurApplication("MOZM");
    MetsExtensionFichier("eml");
    MetsPrecisionMin(precisionMin);
    MetsPrecisionMax(precisionMax);
    MetsConditionInstallation(IACondition::ConditionAvecDossier(dossier, endroit, 1, IAErreur(1)));
}

std::vector<std::string> IntegrationThunderbird::PerimesThunderbird()
{
    const std::string profils = "~/Library/Application Support/Thunderbird/Profiles/*/extensions/**/";
    // A pattern ending in "/.." names the folder that holds the matched jar; one without it names
    // the jar itself.
    return {ExpandeTilde(profils + "Elvorin_Mozilla_*.jar/.."), ExpandeTilde(profils + "Elvorin.Mozilla.P100.jar/.."),
            ExpandeTilde(profils + "Elvorin.Thunderbird.P100.jar/.."),
            "${CHEMIN_APP}/Contents/MacOS/extensions/**/Elvorin.Thunderbird_*.jar/..",
            "${CHEMIN_APP}/Contents/MacOS/extensions/**/Elvorin.Thunderbird.P100.jar",
            "${CHEMIN_APP}/Contents/MacOS/extensions/**/Elvorin.Mozilla.P100.jar",
            // The mail client's system-wide extensions, under its published
            // application identifier: only the folder holding ours.
            "/Library/Application Support/Mozilla/Extensions/{3550f703-e582-4d05-9a08-453d09bdfdc6}/**/"
            "Elvorin.Thunderbird.P100.jar/.."};
}

void IntegrationThunderbird::ModeleThunderbird3AvecIntegration(IntegrationThunderbird& b)
{
    const std::string jar = b.NomJar();
    const std::string profil = b.DossierProfilUser();
    const std::string extensions = (std::filesystem::path(profil) / "extensions").string();
    const std::string presence = "${DOSSIER_EXTENSIONS}/**/" + jar;
    const std::string dossierJar = presence + "/..";
    plat::ValeurPref variables = plat::ValeurPref::DeDictionnaire();
    variables.Ajoute("DOSSIER_PROFIL", plat::ValeurPref::Chaine(profil));
    variables.Ajoute("DOSSIER_EXTENSIONS", plat::ValeurPref::Chaine(extensions));
    b.AjouteVariables(variables);
    b.MetsPaquetEtExtensionInstallee(b.ModeleXPI(), extensions + "/**/" + jar + "/..");
    const std::string paquet = b.ModeleXPI();
    // Variables are substituted only to open the package and read its identifier now; the stored
    // steps keep the unresolved path. The folder bears that identifier because Mozilla programs
    // expect an unpacked extension under its own id.
    const std::string cible = "${DOSSIER_EXTENSIONS}/" + IdentifiantDuPaquet(ChaineSelonVariables(
                                                             paquet, IAGestionRessources::Partagee().Variables()));
    for (const std::string& chemin : b.CheminsPerimes()) b.AjouteFichierPerimayEnRoot(chemin);
    b.AjouteActionInstallation(IAActionCreeDossier::ActionAvecChemin("${DOSSIER_PROFIL}/extensions", 0775, true));
    // The target folder is made before unzip fills it.
    b.AjouteActionInstallation(IAActionCreeDossier::ActionAvecChemin(cible, 0775, true));
    b.AjouteActionInstallation(IAActionCommandeUNIX::ActionAvecCommande(
        "/usr/bin/unzip", std::vector<std::string>{"-q", paquet, "-d", cible}));
    // This has to follow the unpacking, since the pattern finds the folder through the jar inside
    // it.
    b.AjouteActionInstallation(IAActionChangePermission::ActionAvecFichier(dossierJar, 0775, true));
    b.AjouteActionDesinstallation(IAActionEfface::ActionAvecFichier(dossierJar));
    // The check looks for the jar and not its folder, which is created before unpacking and would
    // prove nothing.
    b.AjouteActionValidation(IAActionFichierExiste::ActionAvecFichier(presence));
}

}  // namespace integ
