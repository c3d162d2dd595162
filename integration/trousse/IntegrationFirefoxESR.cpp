#include "integration/trousse/IntegrationFirefoxESR.h"

#include <filesystem>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAActionCopie.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAActionPaquetMozilla.h"
#include "integration/trousse/IAActionPrefMozilla.h"
#include "integration/trousse/IAGestionRessources.h"
#include "integration/trousse/LecteurInstallRDFMozilla.h"
#include "platform/sys/Dossiers.h"

namespace integ {

IAIntegration IntegrationFirefoxESR::Integration()
{
    IntegrationFirefoxESR b;
    b.MetsInstallationEnRoot(false);
    b.MetsNomApplication("Firefox ESR");
    b.MetsIdentificateurApplication("firefox-esr");
    b.MetsExtensionFichier("html");
    b.MetsClefPourVersion("programme:--version");
    b.MetsVersionMajeureMin(115);
    b.MetsPrecisionMin(1);
    b.MetsPrecisionMax(2);
    IACondition::Conditions dossiers;
    dossiers.push_back(IACondition::ConditionAvecDossier("mozilla/firefox", 2, 1, IAErreur(1)));
    dossiers.push_back(IACondition::ConditionAvecDossier(".mozilla/firefox", 1, 1, IAErreur(1)));
    b.MetsConditionInstallation(IACondition::ConditionAvecAlternative(std::move(dossiers), IAErreur(1)));
    plat::ValeurPref variables = plat::ValeurPref::DeDictionnaire();
    variables.Ajoute("PROFILS_MOZILLA", plat::ValeurPref::Chaine(FichierProfils()));
    b.AjouteVariables(variables);
    const std::string manifeste = std::string(kDossierManifestes) + "/fr.elvorin.pair.firefox.json";
    b.AjouteActionInstallation(IAActionPaquetMozilla::ActionPlace(kProfils, kPaquet, kNomPaquet));
    b.AjouteActionInstallation(IAActionPrefMozilla::ActionAjoute(kProfils, kLigneSignatures));
    b.AjouteActionInstallation(IAActionCreeDossier::ActionAvecChemin(kDossierManifestes, 0755, true));
    b.AjouteActionInstallation(IAActionCopie::ActionAvecSource(kManifesteNatif, manifeste));
    b.AjouteActionDesinstallation(IAActionPaquetMozilla::ActionRetire(kProfils, kNomPaquet));
    b.AjouteActionDesinstallation(IAActionPrefMozilla::ActionRetire(kProfils, kLigneSignatures));
    b.AjouteActionDesinstallation(IAActionEfface::ActionAvecFichier(manifeste));
    return b.IntegrationUtil::Integration();
}

std::string IntegrationFirefoxESR::FichierProfils()
{
    const std::string xdg = plat::DossierConfigurationUtilisateurReel() + "/mozilla/firefox/profiles.ini";
    std::error_code ec;
    if (std::filesystem::exists(xdg, ec)) return xdg;
    return ExpandeTilde("~/.mozilla/firefox/profiles.ini");
}

std::string IntegrationFirefoxESR::CheminXPI() const
{
    return ChaineSelonVariables(kPaquet, IAGestionRessources::Partagee().Variables());
}

std::optional<IANumeroVersion> IntegrationFirefoxESR::DonneVersionInstalleeSousApp(IAApplication& application) const
{
    std::optional<IANumeroVersion> plusBasse;
    for (const std::string& paquet : IAActionPaquetMozilla::PaquetsInstalles(
             ChaineSelonVariables(kProfils, VariablesPour(application)), kNomPaquet)) {
        const auto v = LecteurInstallRDFMozilla::DonneVersionDansXPI(paquet).value_or(IANumeroVersion());
        if (!plusBasse || v.EstPlusPetit(&*plusBasse)) plusBasse = v;
    }
    return plusBasse;
}

void IntegrationFirefoxESR::Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                                        std::optional<std::string>& versionInstallee) const
{
    const std::string profils = ChaineSelonVariables(kProfils, VariablesPour(application));
    estIntegray = !IAActionPaquetMozilla::PaquetsInstalles(profils, kNomPaquet).empty();
    estAJour = estIntegray;
    if (estIntegray) VerifieVersionInstallee(application, estAJour, versionInstallee);
}

}  // namespace integ
