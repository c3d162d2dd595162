/*
 * Builds the OpenOffice.org 3 description, with steps that run the unopkg of the host's bundle,
 * and gives the base class the package path and the cache pattern from which both versions are
 * read.
 */
#include "integration/trousse/IntegrationOpenOffice3.h"

#include "integration/trousse/IAActionOuLogique.h"

namespace integ {

namespace {

// The add step, both removals, the resource path and the cache pattern depend on this one name;
// they have to change together.
constexpr char kPaquet[] = "Installation.Elvorin.OOo.3.oxt";
constexpr char kUnopkg[] = "${CHEMIN_APP}/Contents/MacOS/unopkg";

}  // namespace

IAIntegration IntegrationOpenOffice3::Integration()
{
    IntegrationOpenOffice3 b;
    b.MetsInstallationEnRoot(false);
    b.MetsNomApplication("OpenOffice.org");
    b.MetsIdentificateurApplication("org.openoffice.script");
    b.MetsCreateurApplication("0002");
    b.MetsExtensionFichier("odt");
    b.MetsVersionMajeureMin(3);
    b.MetsVersionMajeureMax(4);
    b.MetsPrecisionMin(1);
    b.MetsPrecisionMax(2);
    // These bundle properties are recorded in addition to the name and identifier set above.
    plat::ValeurPref attributs = plat::ValeurPref::DeDictionnaire();
    attributs.Ajoute("CFBundleExecutable", plat::ValeurPref::Chaine("soffice"));
    attributs.Ajoute("CFBundleName", plat::ValeurPref::Chaine("OpenOffice.org"));
    b.MetsAttributsPList(attributs);
    b.MetsConditionInstallation(IACondition::ConditionAvecDossier("OpenOffice.org/3", 3, 1, IAErreur(1)));
    b.AjouteActionInstallation(Unopkg(kUnopkg, {"add", "${D}/Installer dans OpenOffice.org/" + std::string(kPaquet)}));
    // The package removed without rights, then with them: both run, the
    // step holds when one does.
    IAActionListe::Actions retraits;
    retraits.push_back(Unopkg(kUnopkg, {"remove", kPaquet})->Copie());
    auto avecDroits = Unopkg(kUnopkg, {"remove", kPaquet})->Copie();
    // Only the second action gets the privilege; the first was already stored as its own copy and
    // stays without it.
    avecDroits->MetsPrivilegeRootNecessaire(true);
    retraits.push_back(std::move(avecDroits));
    b.AjouteActionDesinstallation(IAActionOuLogique::ActionAvecActions(std::move(retraits)));
    b.AjouteActionDesinstallation(Unopkg(kUnopkg, {"list"}));
    // Without the qualifier this static method would call itself, since its name hides the
    // inherited one.
    return b.IntegrationUtil::Integration();
}

std::string IntegrationOpenOffice3::DonneFichierOXT() const
{
    return Ressource("Installer dans OpenOffice.org/" + std::string(kPaquet));
}

std::string IntegrationOpenOffice3::MotifDossierOXT() const
{
    return "~/Library/Application Support/OpenOffice.org/3/user/uno_packages/cache/uno_packages/*/" +
           std::string(kPaquet);
}

}  // namespace integ
