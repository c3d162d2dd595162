#include "integration/trousse/IntegrationChrome14.h"

#include "integration/trousse/DesinstalleDeJSONPreferences.h"
#include "integration/trousse/EcrireFichierExternalExtensionsJSON.h"
#include "integration/trousse/EffacerExternalExtensionJSON.h"
#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAActionCopie.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IAActionOuLogique.h"
#include "integration/trousse/UtilJSONPreferences.h"

namespace integ {

namespace {

constexpr char kDossier[] = "${CHEMIN_APP}/Contents/Extensions";
constexpr char kPaquet[] = "${CHEMIN_APP}/Contents/Extensions/Installation.Elvorin.GoogleChrome.crx";

}  // namespace

IAIntegration IntegrationChrome14::Integration()
{
    IntegrationChrome14 b;
    b.ConfigureChrome(14, 16);
    b.AjouteActionInstallation(IAActionCreeDossier::ActionAvecChemin(kDossier, 0755, true));
    b.AjouteActionInstallation(
        EcrireFichierExternalExtensionsJSON::ActionAvecChemin(kCheminFichierExternalExtensions14));
    b.AjouteActionInstallation(IAActionCopie::ActionAvecSource(UtilJSONPreferences::kCheminPaquet, kPaquet));
    b.AjouteActionDesinstallation(EffacerExternalExtensionJSON::ActionAvecChemin(kCheminFichierExternalExtensions14));
    b.AjouteActionDesinstallation(IAActionEfface::ActionAvecFichier(kPaquet));
    b.AjouteActionDesinstallation(
        IAActionEfface::ActionAvecFichier(ExpandeTilde(kCheminFichierBundleVieilleInstallation), 2));
    b.AjouteActionDesinstallation(DesinstalleDeJSONPreferences::Action());
    IAActionListe::Actions tests;
    tests.push_back(IAActionFichierExiste::ActionAvecFichier(kPaquet));
    tests.push_back(IAActionFichierExiste::ActionAvecFichier(ExpandeTilde(kCheminFichierBundleVieilleInstallation)));
    b.AjouteActionValidation(IAActionOuLogique::ActionAvecActions(std::move(tests)));
    return b.IntegrationUtil::Integration();
}

void IntegrationChrome14::Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                                      std::optional<std::string>& versionInstallee) const
{
    EtatCommun(application, estIntegray, estAJour, versionInstallee);
    estAJour = estAJour && TousLesProfilsSontActifs();
}

}  // namespace integ
