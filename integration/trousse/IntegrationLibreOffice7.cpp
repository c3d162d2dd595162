#include "integration/trousse/IntegrationLibreOffice7.h"

#include "integration/trousse/IAActionCommandeUNIX.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IAActionSi.h"
#include "platform/sys/Dossiers.h"

namespace integ {

namespace {

constexpr char kPaquet[] = "Installation.Elvorin.LibreOffice.oxt";
constexpr char kPaquetOOo[] = "Installation.Elvorin.OOo.3.oxt";
// The program's folder of Debian's suite holds its package tool.
constexpr char kUnopkg[] = "${CHEMIN_APP}/unopkg";
// The suite's user installation follows the configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), as its start-up condition does.
std::string Cache()
{
    return plat::DossierConfigurationUtilisateurReel() + "/libreoffice/4/user/uno_packages/cache/uno_packages/*/";
}

std::shared_ptr<IAAction> UnopkgLent(std::vector<std::string> arguments)
{
    auto action = IAActionCommandeUNIX::ActionAvecCommande(kUnopkg, std::move(arguments));
    action->MetsDelai(IntegrationLibreOffice7::kDelaiUnopkg);
    return action;
}

}  // namespace

IAIntegration IntegrationLibreOffice7::Integration()
{
    IntegrationLibreOffice7 b;
    b.MetsInstallationEnRoot(false);
    b.MetsNomApplication("LibreOffice");
    b.MetsIdentificateurApplication("libreoffice-writer");
    b.MetsExtensionFichier("odt");
    b.MetsClefPourVersion("programme:--version");
    b.MetsVersionMajeureMin(7);
    b.MetsPrecisionMin(1);
    b.MetsPrecisionMax(2);
    b.MetsConditionInstallation(IACondition::ConditionAvecDossier("libreoffice/4", 2, 1, IAErreur(1)));
    b.AjouteActionInstallation(UnopkgLent({"add", "${D}/Installer dans LibreOffice/" + std::string(kPaquet)}));
    b.AjouteActionDesinstallation(UnopkgLent({"remove", kPaquet}));
    // The older package is removed where it is: unopkg fails on a package
    // it does not hold, which would end the removal there.
    b.AjouteActionDesinstallation(IAActionSi::ActionAvecCondition(
        IAActionFichierExiste::ActionAvecFichier(Cache() + kPaquetOOo), UnopkgLent({"remove", kPaquetOOo})->Copie()));
    b.AjouteActionDesinstallation(UnopkgLent({"list"}));
    return b.IntegrationUtil::Integration();
}

std::string IntegrationLibreOffice7::DonneFichierOXT() const
{
    return Ressource("Installer dans LibreOffice/" + std::string(kPaquet));
}

std::string IntegrationLibreOffice7::MotifDossierOXT() const
{
    return Cache() + kPaquet;
}

void IntegrationLibreOffice7::Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                                          std::optional<std::string>& versionInstallee) const
{
    IntegrationOpenOfficeBase::Application(application, estIntegray, estAJour, versionInstallee);
    VerifiePaquetAncien(Cache() + kPaquetOOo, estIntegray, estAJour, versionInstallee);
}

}  // namespace integ
