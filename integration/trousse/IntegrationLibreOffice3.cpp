/*
 * Describes LibreOffice 3 to the shared builder, with unopkg commands to add and remove the
 * package, and tells whether it is installed. The package's file name ties the parts together: it
 * is the file added, the name given for removal and the end of the pattern searched in the cache.
 */
#include "integration/trousse/IntegrationLibreOffice3.h"

namespace integ {

namespace {

constexpr char kPaquet[] = "Installation.Elvorin.LibreOffice.3.oxt";
constexpr char kPaquetOOo[] = "Installation.Elvorin.OOo.3.oxt";
constexpr char kUnopkg[] = "${CHEMIN_APP}/Contents/MacOS/unopkg";
// The star stands for a folder whose name is not known beforehand; the closing slash lets a
// package name be appended directly.
constexpr char kCache[] = "~/Library/Application Support/LibreOffice/3/user/uno_packages/cache/uno_packages/*/";

}  // namespace

IAIntegration IntegrationLibreOffice3::Integration()
{
    IntegrationLibreOffice3 b;
    b.MetsInstallationEnRoot(false);
    b.MetsNomApplication("LibreOffice");
    b.MetsIdentificateurApplication("org.libreoffice.script");
    b.MetsCreateurApplication("0002");
    b.MetsExtensionFichier("odt");
    b.MetsVersionMajeureMin(3);
    // With the major above, the range starts at 3.3, so 3.2 is below it.
    b.MetsVersionMineureMin(3);
    b.MetsVersionMajeureMax(4);
    b.MetsPrecisionMin(1);
    b.MetsPrecisionMax(2);
    plat::ValeurPref attributs = plat::ValeurPref::DeDictionnaire();
    attributs.Ajoute("CFBundleExecutable", plat::ValeurPref::Chaine("soffice"));
    attributs.Ajoute("CFBundleName", plat::ValeurPref::Chaine("LibreOffice"));
    b.MetsAttributsPList(attributs);
    b.MetsConditionInstallation(IACondition::ConditionAvecDossier("LibreOffice/3", 3, 1, IAErreur(1)));
    b.AjouteActionInstallation(Unopkg(kUnopkg, {"add", "${D}/Installer dans LibreOffice/" + std::string(kPaquet)}));
    b.AjouteActionDesinstallation(Unopkg(kUnopkg, {"remove", kPaquet}));
    b.AjouteActionDesinstallation(Unopkg(kUnopkg, {"remove", kPaquetOOo}));
    b.AjouteActionDesinstallation(Unopkg(kUnopkg, {"list"}));
    return b.IntegrationUtil::Integration();
}

// Must name the same file as the «add» action in Integration, or the package examined would not be
// the one installed.
std::string IntegrationLibreOffice3::DonneFichierOXT() const
{
    return Ressource("Installer dans LibreOffice/" + std::string(kPaquet));
}

std::string IntegrationLibreOffice3::MotifDossierOXT() const
{
    return kCache + std::string(kPaquet);
}

void IntegrationLibreOffice3::Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                                          std::optional<std::string>& versionInstallee) const
{
    IntegrationOpenOfficeBase::Application(application, estIntegray, estAJour, versionInstallee);
    // Runs on the answers the base class has just given, and searches the same cache for the
    // OpenOffice package.
    VerifiePaquetAncien(kCache + std::string(kPaquetOOo), estIntegray, estAJour, versionInstallee);
}

}  // namespace integ
