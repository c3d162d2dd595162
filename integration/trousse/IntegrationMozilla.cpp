/*
 * Weighs the version inside a connector package against the one installed under a host, and keeps
 * the paths of both in the description's variables. Derived classes supply the two readings
 * through CheminXPI and DonneVersionInstalleeSousApp. What MetsPaquetEtExtensionInstallee stores
 * is what PaquetDesVariables and VersionDeLExtensionInstallee read back later. Application runs
 * the inherited test first and then refines a positive answer.
 */
#include "integration/trousse/IntegrationMozilla.h"

#include <filesystem>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAGestionRessources.h"
#include "integration/trousse/LecteurInstallRDFMozilla.h"

namespace integ {

IANumeroVersion IntegrationMozilla::DonneVersionInstallation() const
{
    // A package that is not there runs no program.
    const std::string paquet = CheminXPI();
    std::error_code ec;
    // With the error_code overload a failing file test returns false instead of throwing, so an
    // unreachable path ends in the default version like an absent one.
    if (paquet.empty() || !std::filesystem::is_regular_file(paquet, ec)) return IANumeroVersion();
    return LecteurInstallRDFMozilla::DonneVersionDansXPI(paquet).value_or(IANumeroVersion());
}

std::string IntegrationMozilla::Version() const
{
    return DonneVersionInstallation().Chaine();
}

void IntegrationMozilla::MetsPaquetEtExtensionInstallee(const std::string& paquet, const std::string& extension)
{
    plat::ValeurPref variables = plat::ValeurPref::DeDictionnaire();
    variables.Ajoute("PAQUET_MOZILLA", plat::ValeurPref::Chaine(paquet));
    variables.Ajoute("EXTENSION_INSTALLEE", plat::ValeurPref::Chaine(extension));
    AjouteVariables(variables);
}

namespace {

// A missing name, a value that is not a string and variables that are not a dictionary all come
// back as an empty string, so callers have one case to test.
std::string Variable(const plat::ValeurPref& variables, const char* nom)
{
    const plat::ValeurPref* v = variables.EstDictionnaire() ? variables.Cherche(nom) : nullptr;
    return v && v->EstChaine() ? v->DonneChaine() : std::string();
}

}  // namespace

std::string IntegrationMozilla::PaquetDesVariables() const
{
    const std::string paquet = Variable(Variables(), "PAQUET_MOZILLA");
    return paquet.empty() ? paquet : ChaineSelonVariables(paquet, IAGestionRessources::Partagee().Variables());
}

std::optional<IANumeroVersion> IntegrationMozilla::VersionDeLExtensionInstallee(IAApplication& application) const
{
    const std::string motif = Variable(Variables(), "EXTENSION_INSTALLEE");
    if (motif.empty()) return std::nullopt;
    const auto dossier = ResousChemin(motif, VariablesPour(application));
    if (!dossier) return std::nullopt;
    return LecteurInstallRDFMozilla::DonneVersionDansInstallRDF(*dossier + "/install.rdf");
}

std::string IntegrationMozilla::AvecVersionCourte(const std::string& modele, const std::string& versionCourte)
{
    // Only the first marker is replaced, and p + 2 skips its two characters: "Pkg.%@.xpi" with "2"
    // gives "Pkg.2.xpi". A model without the marker is returned unchanged.
    const std::size_t p = modele.find("%@");
    if (p == std::string::npos) return modele;
    return modele.substr(0, p) + versionCourte + modele.substr(p + 2);
}

std::string IntegrationMozilla::IdentifiantDuPaquet(const std::string& paquet)
{
    std::error_code ec;
    if (paquet.empty() || !std::filesystem::is_regular_file(paquet, ec)) return {};
    return LecteurInstallRDFMozilla::DonneExtensionIDDansXPI(paquet).value_or(std::string());
}

void IntegrationMozilla::VerifieVersionInstallee(IAApplication& application, bool& estAJour,
                                                 std::optional<std::string>& versionInstallee) const
{
    const auto installee = DonneVersionInstalleeSousApp(application);
    const IANumeroVersion paquet = DonneVersionInstallation();
    // When nothing could be read, the caller's versionInstallee keeps the value it came with.
    if (installee) versionInstallee = installee->Chaine();
    estAJour = installee && installee->EstPlusGrandOuEgal(&paquet);
}

void IntegrationMozilla::Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                                     std::optional<std::string>& versionInstallee) const
{
    IntegrationUtil::Application(application, estIntegray, estAJour, versionInstallee);
    // estAJour is true on entry here, so the comparison can only confirm it or turn it false.
    if (estIntegray && estAJour) VerifieVersionInstallee(application, estAJour, versionInstallee);
}

}  // namespace integ
