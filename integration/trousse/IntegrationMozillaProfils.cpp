/*
 * Describes how a connector package is placed in the profiles listed by a profiles.ini, then reads
 * the state back from those same profiles. ConfigureProfils has to run first, because kProfils and
 * CheminXPI resolve the variables it stores. Application looks for installed packages, then hands
 * over to the inherited comparison, which calls back DonneVersionInstalleeSousApp and CheminXPI.
 */
#include "integration/trousse/IntegrationMozillaProfils.h"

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

std::string IntegrationMozillaProfils::FichierProfils(const std::string& dossierXdg, const std::string& dossierAncien)
{
    const std::string xdg = plat::DossierConfigurationUtilisateurReel() + "/" + dossierXdg + "/profiles.ini";
    std::error_code ec;
    if (std::filesystem::exists(xdg, ec)) return xdg;
    // This path is returned without testing that it exists, so the caller gets a file name even
    // before the program has created its profiles.
    return ExpandeTilde("~/" + dossierAncien + "/profiles.ini");
}

void IntegrationMozillaProfils::ConfigureProfils(const std::string& dossierXdg, const std::string& dossierAncien,
                                                 const std::string& paquet, const std::string& manifesteNatif,
                                                 const std::string& dossierManifestes)
{
    IACondition::Conditions dossiers;
    dossiers.push_back(IACondition::ConditionAvecDossier(dossierXdg, 2, 1, IAErreur(1)));
    dossiers.push_back(IACondition::ConditionAvecDossier(dossierAncien, 1, 1, IAErreur(1)));
    MetsConditionInstallation(IACondition::ConditionAvecAlternative(std::move(dossiers), IAErreur(1)));
    plat::ValeurPref variables = plat::ValeurPref::DeDictionnaire();
    variables.Ajoute("PROFILS_MOZILLA", plat::ValeurPref::Chaine(FichierProfils(dossierXdg, dossierAncien)));
    variables.Ajoute("PAQUET_MOZILLA", plat::ValeurPref::Chaine(paquet));
    AjouteVariables(variables);
    // The manifest keeps its own file name: "/a/b/hote.json" goes to dossierManifestes +
    // "/hote.json". The copy and the removal share this string, so the file deleted is the one
    // that was written.
    const std::string manifeste = dossierManifestes + "/" + std::filesystem::path(manifesteNatif).filename().string();
    AjouteActionInstallation(IAActionPaquetMozilla::ActionPlace(kProfils, paquet, kNomPaquet));
    AjouteActionInstallation(IAActionPrefMozilla::ActionAjoute(kProfils, kLigneSignatures));
    // The folder comes before the copy that writes into it. Removal leaves the folder in place and
    // deletes only the manifest.
    AjouteActionInstallation(IAActionCreeDossier::ActionAvecChemin(dossierManifestes, 0755, true));
    AjouteActionInstallation(IAActionCopie::ActionAvecSource(manifesteNatif, manifeste));
    AjouteActionDesinstallation(IAActionPaquetMozilla::ActionRetire(kProfils, kNomPaquet));
    AjouteActionDesinstallation(IAActionPrefMozilla::ActionRetire(kProfils, kLigneSignatures));
    AjouteActionDesinstallation(IAActionEfface::ActionAvecFichier(manifeste));
}

std::string IntegrationMozillaProfils::CheminXPI() const
{
    const plat::ValeurPref* paquet = Variables().EstDictionnaire() ? Variables().Cherche("PAQUET_MOZILLA") : nullptr;
    // An empty path makes DonneVersionInstallation answer with the default version without opening
    // anything.
    if (!paquet || !paquet->EstChaine()) return {};
    return ChaineSelonVariables(paquet->DonneChaine(), IAGestionRessources::Partagee().Variables());
}

std::optional<IANumeroVersion> IntegrationMozillaProfils::DonneVersionInstalleeSousApp(IAApplication& application) const
{
    std::optional<IANumeroVersion> plusBasse;
    for (const std::string& paquet : IAActionPaquetMozilla::PaquetsInstalles(
             ChaineSelonVariables(kProfils, VariablesPour(application)), kNomPaquet)) {
        // A package whose version cannot be read counts as the default version instead of being
        // skipped, so it pulls the result down. With 2.0, 1.5 and 2.1 installed the answer is 1.5;
        // with no package at all it stays empty.
        const auto v = LecteurInstallRDFMozilla::DonneVersionDansXPI(paquet).value_or(IANumeroVersion());
        if (!plusBasse || v.EstPlusPetit(&*plusBasse)) plusBasse = v;
    }
    return plusBasse;
}

void IntegrationMozillaProfils::Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                                            std::optional<std::string>& versionInstallee) const
{
    const std::string profils = ChaineSelonVariables(kProfils, VariablesPour(application));
    // The inherited Application is not called: presence rests on the packages found in the
    // profiles alone. When there are none, versionInstallee is left untouched.
    estIntegray = !IAActionPaquetMozilla::PaquetsInstalles(profils, kNomPaquet).empty();
    estAJour = estIntegray;
    if (estIntegray) VerifieVersionInstallee(application, estAJour, versionInstallee);
}

}  // namespace integ
