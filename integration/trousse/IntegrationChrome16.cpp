/*
 * Builds the recipe that offers the connector through the system-wide external-extensions folder,
 * and judges the state of a host. The builder fills a local object with installation, removal and
 * validation actions, then hands it to the base class to be turned into the integration. The state
 * method starts from the base class's answer and corrects it with the version-14 entry, the
 * installed version and the profiles. The version-14 file ties both halves together: its entry
 * makes a host present but not current, and removal withdraws it.
 */
#include "integration/trousse/IntegrationChrome16.h"

#include "integration/trousse/DesinstalleDeJSONPreferences.h"
#include "integration/trousse/EcrireFichierExternalExtensionsJSON.h"
#include "integration/trousse/EffacerExternalExtensionJSON.h"
#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAActionCopie.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IAActionOuLogique.h"
#include "integration/trousse/IAActionSi.h"
#include "integration/trousse/UtilJSONPreferences.h"

namespace integ {

namespace {

// The package path below spells this folder out again, so the two must change together.
constexpr char kDossier[] = "/Library/Application Support/Google/Chrome/External Extensions";
constexpr char kPaquet[] =
    "/Library/Application Support/Google/Chrome/External Extensions/Installation.Elvorin.GoogleChrome.crx";
constexpr char kPaquet14[] = "${CHEMIN_APP}/Contents/Extensions/Installation.Elvorin.GoogleChrome.crx";

}  // namespace

IAIntegration IntegrationChrome16::Integration()
{
    IntegrationChrome16 b;
    b.ConfigureChrome(16, -1);
    // The folder comes first because the package copied below lands in it.
    b.AjouteActionInstallation(IAActionCreeDossier::ActionAvecChemin(kDossier, 0755, true));
    b.AjouteActionInstallation(
        EcrireFichierExternalExtensionsJSON::ActionAvecChemin(kCheminFichierExternalExtensions16));
    b.AjouteActionInstallation(IAActionCopie::ActionAvecSource(UtilJSONPreferences::kCheminPaquet, kPaquet));
    // The version-14 entry is erased only when its file exists; the version-16 entry after it is
    // withdrawn without such a test.
    b.AjouteActionDesinstallation(IAActionSi::ActionAvecCondition(
        IAActionFichierExiste::ActionAvecFichier(kCheminFichierExternalExtensions14),
        EffacerExternalExtensionJSON::ActionAvecChemin(kCheminFichierExternalExtensions14)));
    b.AjouteActionDesinstallation(EffacerExternalExtensionJSON::ActionAvecChemin(kCheminFichierExternalExtensions16));
    b.AjouteActionDesinstallation(IAActionEfface::ActionAvecFichier(kPaquet));
    b.AjouteActionDesinstallation(
        IAActionEfface::ActionAvecFichier(ExpandeTilde(kCheminFichierBundleVieilleInstallation), 2));
    b.AjouteActionDesinstallation(DesinstalleDeJSONPreferences::Action());
    // Either trace is enough to validate: the package in the system-wide folder, or the bundle of
    // the older installation in a profile.
    IAActionListe::Actions tests;
    tests.push_back(IAActionFichierExiste::ActionAvecFichier(kPaquet));
    tests.push_back(IAActionFichierExiste::ActionAvecFichier(ExpandeTilde(kCheminFichierBundleVieilleInstallation)));
    b.AjouteActionValidation(IAActionOuLogique::ActionAvecActions(std::move(tests)));
    // The version-14 package in the browser's bundle: removed, and an
    // installation to replace while it is there.
    b.AjouteFichierPerimayEnRoot(kPaquet14);
    // The qualified name matters: a plain call would find this class's own static method and
    // recurse without end.
    return b.IntegrationUtil::Integration();
}

std::optional<IANumeroVersion> IntegrationChrome16::DonneVersionInstalleeDansExternalExtensions(
    const std::string& chemin)
{
    return DonneVersionDansExternalExtensions(chemin);
}

void IntegrationChrome16::Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                                      std::optional<std::string>& versionInstallee) const
{
    IntegrationUtil::Application(application, estIntegray, estAJour, versionInstallee);
    const auto version14 = DonneVersionInstalleeDansExternalExtensions(
        ChaineSelonVariables(kCheminFichierExternalExtensions14, VariablesPour(application)));
    // A version-14 entry alone makes the host present, even when the base class found nothing.
    // Should the base class also say current, the final test still turns that to false.
    estIntegray = estIntegray || version14.has_value();
    if (!estIntegray || !estAJour) return;
    const auto installee = DonneVersionInstalleeSousApp(application);
    if (installee) versionInstallee = installee->Chaine();
    const std::string paquet = DonneVersionInstallation();
    const IANumeroVersion attendue = IANumeroVersion::VersionAvecChaine(paquet);
    // An empty package version never counts as current. With a package at 7.6.0, an installed
    // 7.5.0 gives false and 7.6.0 passes on to the remaining tests. The profiles are consulted
    // last, only when everything before them holds.
    estAJour = !paquet.empty() && installee && installee->EstPlusGrandOuEgal(&attendue) && !version14 &&
               TousLesProfilsSontActifs();
}

}  // namespace integ
