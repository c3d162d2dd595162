/*
 * Builds the integration for the older Firefox range, where the host's own program unpacks the
 * package into its application bundle. One package path serves both the version lookup and the
 * install command, and one jar pattern serves the permission change, the removal and the
 * validation. Profile folders matter only for the extensions folder created there and for outdated
 * connectors to clear away.
 */
#include "integration/trousse/IntegrationFirefox.h"

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAActionChangePermission.h"
#include "integration/trousse/IAActionCommandeUNIX.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IAGestionRessources.h"

namespace integ {

IAIntegration IntegrationFirefox::Integration()
{
    IntegrationFirefox b;
    // The integration as a whole runs as the user; the command, the permission change and the
    // removal each ask for administrator rights below.
    b.MetsInstallationEnRoot(false);
    b.MetsNomApplication("Firefox");
    b.MetsIdentificateurApplication("org.mozilla.firefox");
    b.MetsCreateurApplication("MOZB");
    b.MetsExtensionFichier("html");
    b.MetsVersionMajeureMin(3);
    b.MetsVersionMineureMin(0);
    // The upper bound is exclusive: 3.5 belongs here, while 3.6 is where the next integration
    // starts.
    b.MetsVersionMajeureMax(3);
    b.MetsVersionMineureMax(6);
    b.MetsPrecisionMin(1);
    b.MetsPrecisionMax(2);
    b.MetsConditionInstallation(IACondition::ConditionAvecDossier("Firefox", 3, 1, IAErreur(1)));
    const std::string paquet = "${D}/Installer dans Firefox/Installation.Elvorin.Firefox.3.xpi";
    const std::string extension = "${CHEMIN_APP}/Contents/MacOS/extensions/**/Elvorin.Firefox.P100.jar";
    // The installed extension's folder holds «chrome/» with the connector.
    b.MetsPaquetEtExtensionInstallee(paquet,
                                     "${CHEMIN_APP}/Contents/MacOS/extensions/*/chrome/Elvorin.Firefox.P100.jar/../..");
    // The last profile found when the catalogue is built; none: the
    // action has no path and the installation fails.
    const auto profil = TrouveCheminSelonExpReg(ExpandeTilde("~/Library/Application Support/Firefox/Profiles/*/"));
    b.AjouteActionInstallation(IAActionCreeDossier::ActionAvecChemin(
        profil ? std::optional<std::string>(*profil + "/extensions") : std::nullopt, 0775, true));
    // The trailing «/..» climbs from the matched jar to the folder holding it, so the whole folder
    // is outdated, not just the jar.
    b.AjouteFichierPerimay(
        ExpandeTilde("~/Library/Application Support/Firefox/Profiles/*/extensions/**/Elvorin_Mozilla_*.jar/.."));
    b.AjouteFichierPerimay(
        ExpandeTilde("~/Library/Application Support/Firefox/Profiles/*/extensions/**/Elvorin.Mozilla.P100.jar/.."));
    b.AjouteFichierPerimay("${CHEMIN_APP}/Contents/MacOS/extensions/**/Elvorin_Mozilla_*.jar/..");
    // Inside the host's own bundle: with administrator rights.
    auto commande = IAActionCommandeUNIX::ActionAvecCommande(
        "${CHEMIN_APP}/Contents/MacOS/firefox-bin", std::vector<std::string>{"-install-global-extension", paquet});
    commande->MetsPrivilegeRootNecessaire(true);
    b.AjouteActionInstallation(std::move(commande));
    // Comes after the command, because the jar that the pattern looks for is there only once the
    // host has unpacked the package.
    auto droits = IAActionChangePermission::ActionAvecFichier(extension + "/..", 0775, true);
    droits->MetsPrivilegeRootNecessaire(true);
    b.AjouteActionInstallation(std::move(droits));
    auto efface = IAActionEfface::ActionAvecFichier(extension + "/..");
    efface->MetsPrivilegeRootNecessaire(true);
    b.AjouteActionDesinstallation(std::move(efface));
    // Validation looks for the jar itself, without the «/..» used by the two actions above.
    b.AjouteActionValidation(IAActionFichierExiste::ActionAvecFichier(extension));
    return b.IntegrationUtil::Integration();
}

}  // namespace integ
