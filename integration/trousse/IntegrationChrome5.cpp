/*
 * Sets up the per-user way of installing the connector, through the profiles' preference files
 * instead of an external-extensions file. Installation and removal each pair a preference action
 * with a file action on the same folder pattern, and the state comes whole from the shared Chrome
 * code.
 */
#include "integration/trousse/IntegrationChrome5.h"

#include "integration/trousse/DesinstalleDeJSONPreferences.h"
#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAActionChangePermission.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/InstalleDeJSONPreferences.h"

namespace integ {

namespace {

// Every profile's extension folder that holds the connector's bundle.
constexpr char kDossiersExtension[] =
    "~/Library/Application Support/Google/Chrome/*/Extensions/**/Elvorin.GoogleChrome.P100.bundle/../..";

}  // namespace

IAIntegration IntegrationChrome5::Integration()
{
    IntegrationChrome5 b;
    b.MetsInstallationEnRoot(false);
    b.ConfigureChrome(5, 14);
    b.AjouteActionInstallation(InstalleDeJSONPreferences::Action());
    // Runs after the installation, since the pattern matches only folders that already hold the
    // connector's bundle.
    b.AjouteActionInstallation(
        IAActionChangePermission::ActionAvecFichier(ExpandeTilde(kDossiersExtension), 0775, true));
    b.AjouteActionDesinstallation(DesinstalleDeJSONPreferences::Action());
    auto efface = IAActionEfface::ActionAvecFichier(ExpandeTilde(kDossiersExtension));
    // The eraser is told explicitly to do without administrator rights, in line with the setting
    // made for the whole integration above.
    efface->MetsPrivilegeRootNecessaire(false);
    b.AjouteActionDesinstallation(std::move(efface));
    // The same bundle path is accepted as proof by the version-16 integration, which also deletes
    // it on removal.
    b.AjouteActionValidation(
        IAActionFichierExiste::ActionAvecFichier(ExpandeTilde(kCheminFichierBundleVieilleInstallation)));
    return b.IntegrationUtil::Integration();
}

void IntegrationChrome5::Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                                     std::optional<std::string>& versionInstallee) const
{
    EtatCommun(application, estIntegray, estAJour, versionInstallee);
}

}  // namespace integ
