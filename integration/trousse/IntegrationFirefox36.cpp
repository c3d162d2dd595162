/*
 * Builds the integration for Firefox from 3.6 on, unpacking the package straight into the user's
 * profiles with unzip instead of asking the host to do it. The folder to fill is named after the
 * identifier read from the package, so the package is consulted while the integration is being
 * built. Installation then creates the folders, unpacks and opens the permissions, while removal
 * and validation find the result again by its jar.
 */
#include "integration/trousse/IntegrationFirefox36.h"

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAActionChangePermission.h"
#include "integration/trousse/IAActionCommandeUNIX.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IAGestionRessources.h"

namespace integ {

IAIntegration IntegrationFirefox36::Integration()
{
    IntegrationFirefox36 b;
    b.MetsInstallationEnRoot(false);
    b.MetsNomApplication("Firefox");
    b.MetsIdentificateurApplication("org.mozilla.firefox");
    b.MetsCreateurApplication("MOZB");
    b.MetsExtensionFichier("html");
    b.MetsPrecisionMin(1);
    b.MetsPrecisionMax(2);
    b.MetsConditionInstallation(IACondition::ConditionAvecDossier("Firefox", 3, 1, IAErreur(1)));
    b.MetsVersionMajeureMin(3);
    b.MetsVersionMineureMin(6);
    // Exclusive bound, as in the earlier integration: 3.6 is taken, 4.0 is not.
    b.MetsVersionMajeureMax(4);
    b.MetsVersionMineureMax(0);
    const std::string paquet = "${D}/Installer dans Firefox/Installation.Elvorin.Firefox.3.xpi";
    // Ends in a slash so that jar names can be appended directly. The tilde is still in it, which
    // is why the file actions below pass it through ExpandeTilde.
    const std::string profils = "~/Library/Application Support/Firefox/Profiles/*/extensions/**/";
    plat::ValeurPref variables = plat::ValeurPref::DeDictionnaire();
    variables.Ajoute("DOSSIER_PROFIL", plat::ValeurPref::Chaine("~/Library/Application Support/Firefox/Profiles/*/"));
    variables.Ajoute("DOSSIER_EXTENSIONS",
                     plat::ValeurPref::Chaine("~/Library/Application Support/Firefox/Profiles/*/extensions/"));
    b.AjouteVariables(variables);
    b.MetsPaquetEtExtensionInstallee(paquet, profils + "Elvorin.Firefox.P100.jar/..");
    // The package's extension identifier names its folder in the profile.
    const std::string cible = "${DOSSIER_EXTENSIONS}/" + IdentifiantDuPaquet(ChaineSelonVariables(
                                                             paquet, IAGestionRessources::Partagee().Variables()));
    // Parent before child, and both before unzip, which unpacks into the second folder.
    b.AjouteActionInstallation(IAActionCreeDossier::ActionAvecChemin("${DOSSIER_PROFIL}/extensions", 0775, true));
    b.AjouteActionInstallation(IAActionCreeDossier::ActionAvecChemin(cible, 0775, true));
    b.AjouteActionInstallation(IAActionCommandeUNIX::ActionAvecCommande(
        "/usr/bin/unzip", std::vector<std::string>{"-q", paquet, "-d", cible}));
    // Has to follow unzip: the pattern finds the folder through the jar that was just unpacked.
    b.AjouteActionInstallation(
        IAActionChangePermission::ActionAvecFichier(ExpandeTilde(profils + "Elvorin.Firefox.P100.jar/.."), 0775, true));
    // Older connectors: the system-wide copy with administrator rights.
    b.AjouteFichierPerimayEnRoot(
        "/Library/Application "
        "Support/Mozilla/Extensions/{ec8030f7-c20a-464f-9b0e-13a3a9e97384}/*/Elvorin.Firefox.P100.jar/..");
    b.AjouteFichierPerimay(ExpandeTilde(
        "~/Library/Application "
        "Support/Mozilla/Extensions/{ec8030f7-c20a-464f-9b0e-13a3a9e97384}/*/Elvorin.Firefox.P100.jar/.."));
    b.AjouteFichierPerimay(ExpandeTilde(profils + "Elvorin_Mozilla_*.jar/.."));
    b.AjouteFichierPerimay(ExpandeTilde(profils + "Elvorin.Mozilla.P100.jar/.."));
    // Removes the folder that holds the jar, whatever its name, so it does not depend on the
    // identifier used at installation.
    b.AjouteActionDesinstallation(
        IAActionEfface::ActionAvecFichier(ExpandeTilde(profils + "Elvorin.Firefox.P100.jar/..")));
    b.AjouteActionValidation(
        IAActionFichierExiste::ActionAvecFichier(ExpandeTilde(profils + "Elvorin.Firefox.P100.jar")));
    return b.IntegrationUtil::Integration();
}

}  // namespace integ
