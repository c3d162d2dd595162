/*
 * Builds the NeoOffice 3 description around the unopkg tool of the host's own bundle, and tells
 * the base class where to find the package to install and its cached copy.
 */
#include "integration/trousse/IntegrationNeoOffice3.h"

#include "integration/trousse/IAConditionSystemeMinimal.h"

namespace integ {

namespace {

// One name serves the file added, the argument of "remove", the resource path and the end of the
// cache pattern, so a change must suit all four.
constexpr char kPaquet[] = "Installation.Elvorin.NeoOffice.3.oxt";
constexpr char kUnopkg[] = "${CHEMIN_APP}/Contents/MacOS/unopkg";

}  // namespace

IAIntegration IntegrationNeoOffice3::Integration()
{
    IntegrationNeoOffice3 b;
    b.MetsInstallationEnRoot(false);
    b.MetsNomApplication("NeoOffice.org");
    b.MetsIdentificateurApplication("org.neooffice.NeoOffice");
    b.MetsCreateurApplication("NO%F");
    b.MetsExtensionFichier("odt");
    b.MetsVersionMajeureMin(3);
    b.MetsVersionMajeureMax(4);
    b.MetsPrecisionMin(1);
    b.MetsPrecisionMax(2);
    b.MetsConditionInstallation(IACondition::ConditionAvecDossier("NeoOffice-3.0", 2, 1, IAErreur(1)));
    b.AjouteActionInstallation(Unopkg(kUnopkg, {"add", "${D}/Installer dans NeoOffice/" + std::string(kPaquet)}));
    auto retrait = Unopkg(kUnopkg, {"remove", kPaquet});
    // The privilege is set before the action is moved into the list; the "add" step does not get
    // it.
    retrait->MetsPrivilegeRootNecessaire(true);
    b.AjouteActionDesinstallation(std::move(retrait));
    b.AjouteActionDesinstallation(Unopkg(kUnopkg, {"list"}));
    // The qualifier is needed: a plain call would find this static method again and recurse
    // without end.
    return b.IntegrationUtil::Integration();
}

std::unique_ptr<IACondition> IntegrationNeoOffice3::ConditionIntegration() const
{
    return std::make_unique<IAConditionSystemeMinimal>(IANumeroVersion(10, 5), true, IAErreur());
}

std::string IntegrationNeoOffice3::DonneFichierOXT() const
{
    return Ressource("Installer dans NeoOffice/" + std::string(kPaquet));
}

std::string IntegrationNeoOffice3::MotifDossierOXT() const
{
    return "~/Library/Preferences/NeoOffice-3.0/user/uno_packages/cache/uno_packages/*/" + std::string(kPaquet);
}

}  // namespace integ
