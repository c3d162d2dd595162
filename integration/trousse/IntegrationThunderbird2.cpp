#include "integration/trousse/IntegrationThunderbird2.h"

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAActionChangePermission.h"
#include "integration/trousse/IAActionCommandeUNIX.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IAGestionRessources.h"

namespace integ {

IAIntegration IntegrationThunderbird2::Integration()
{
    IntegrationThunderbird2 b;
    b.MetsInstallationEnRoot(false);
    b.MetsNomApplication("Thunderbird 2");
    b.MetsIdentificateurApplication("org.mozilla.thunderbird");
    b.MetsCreateurApplication("MOZM");
    b.MetsExtensionFichier("eml");
    b.MetsVersionMajeureMin(2);
    b.MetsVersionMajeureMax(3);
    b.MetsPrecisionMin(0);
    b.MetsPrecisionMax(0);
    b.MetsConditionInstallation(IACondition::ConditionAvecDossier("Thunderbird", 1, 1, IAErreur(1)));
    const std::string paquet = "${D}/Installer dans Thunderbird/Installation.Elvorin.Thunderbird.2.xpi";
    const std::string extension = "${CHEMIN_APP}/Contents/MacOS/extensions/**/Elvorin.Thunderbird.P100.jar";
    // The installed extension's folder holds «chrome/» with the connector.
    b.MetsPaquetEtExtensionInstallee(
        paquet, "${CHEMIN_APP}/Contents/MacOS/extensions/*/chrome/Elvorin.Thunderbird.P100.jar/../..");
    b.AjouteFichierPerimay(ExpandeTilde("~/Library/Thunderbird/Profiles/*/extensions/**/Elvorin_Mozilla_*.jar/.."));
    b.AjouteFichierPerimay(ExpandeTilde("~/Library/Thunderbird/Profiles/*/extensions/**/Elvorin.Mozilla.P100.jar/.."));
    b.AjouteFichierPerimay("${CHEMIN_APP}/Contents/MacOS/extensions/**/Elvorin_Mozilla_*.jar/..");
    // Inside the host's own bundle: with administrator rights.
    auto commande = IAActionCommandeUNIX::ActionAvecCommande(
        "${CHEMIN_APP}/Contents/MacOS/thunderbird-bin", std::vector<std::string>{"-install-global-extension", paquet});
    commande->MetsPrivilegeRootNecessaire(true);
    b.AjouteActionInstallation(std::move(commande));
    auto droits = IAActionChangePermission::ActionAvecFichier(extension + "/..", 0775, true);
    droits->MetsPrivilegeRootNecessaire(true);
    b.AjouteActionInstallation(std::move(droits));
    auto efface = IAActionEfface::ActionAvecFichier(extension + "/..");
    efface->MetsPrivilegeRootNecessaire(true);
    b.AjouteActionDesinstallation(std::move(efface));
    b.AjouteActionValidation(IAActionFichierExiste::ActionAvecFichier(extension));
    return b.IntegrationUtil::Integration();
}

}  // namespace integ
