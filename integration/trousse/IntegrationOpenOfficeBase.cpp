/*
 * Finds the unpacked extension in a suite's cache, reads its version and compares it with the
 * package of the data folder. Derived classes supply MotifDossierOXT and DonneFichierOXT; with the
 * base's empty answers no folder is found and Version is empty. Both readings end in
 * VersionDansDescription, one with the output of unzip, the other with file bytes that
 * TexteCherche has made searchable. VerifiePaquetAncien goes after Application, because it
 * overwrites the results.
 */
#include "integration/trousse/IntegrationOpenOfficeBase.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAActionCommandeUNIX.h"
#include "integration/trousse/IAGestionRessources.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/IATacheUnix.h"

namespace integ {

namespace {

// The text the version is looked for in: a UTF-16 file (by its byte order
// mark) with its ASCII characters kept and every other one as «?», since
// the version's markup is ASCII; any other bytes as they are (UTF-8).
std::string TexteCherche(const std::string& octets)
{
    if (octets.size() < 2) return octets;
    const auto a = static_cast<unsigned char>(octets[0]), b = static_cast<unsigned char>(octets[1]);
    const bool le = a == 0xFF && b == 0xFE, be = a == 0xFE && b == 0xFF;
    if (!le && !be) return octets;
    std::string texte;
    // Reading starts after the two bytes of the mark, and the k + 1 bound drops a lone last byte.
    for (size_t k = 2; k + 1 < octets.size(); k += 2) {
        const unsigned x = static_cast<unsigned char>(octets[k]), y = static_cast<unsigned char>(octets[k + 1]);
        // In little-endian order the bytes 3C 00 give 0x003C, kept as "<", while E9 00 gives
        // 0x00E9 and becomes "?".
        const unsigned unite = le ? (y << 8 | x) : (x << 8 | y);
        texte.push_back(unite < 0x80 ? static_cast<char>(unite) : '?');
    }
    return texte;
}

}  // namespace

std::optional<IANumeroVersion> IntegrationOpenOfficeBase::VersionDansDescription(const std::string& texte)
{
    // The expression is compiled once, at the first call. It wants value as the first attribute,
    // after one space and in double quotes: <version value="3.2.1" yields 3.2.1. The first match
    // wins.
    static const std::regex kVersion("<version value=\"([0-9\\.]+)\"");
    std::smatch m;
    if (!std::regex_search(texte, m, kVersion)) return std::nullopt;
    return IANumeroVersion::VersionAvecChaine(m[1].str());
}

std::optional<IANumeroVersion> IntegrationOpenOfficeBase::DonneVersionInstallation(const std::string& paquet) const
{
    std::string sortie, erreur;
    const int statut =
        IATacheUnix::ExecuteCommande("/usr/bin/unzip", {"-q", "-c", paquet, "description.xml"}, &sortie, &erreur);
    const auto version = statut == 0 ? VersionDansDescription(sortie) : std::nullopt;
    if (!version)
        IALog_::Partagee().Log("IntegrationOpenOfficeBase pas de version dans " + paquet +
                               " (unzip : " + std::to_string(statut) + ")");
    return version;
}

std::optional<IANumeroVersion> IntegrationOpenOfficeBase::DonneVersionInstallee(const std::string& dossier) const
{
    const std::string chemin = dossier + "/description.xml";
    std::error_code ec;
    if (!std::filesystem::exists(chemin, ec)) return std::nullopt;
    std::ifstream f(chemin, std::ios::binary);
    std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // A file that exists but cannot be opened leaves the stream failed without end of file, and is
    // caught here.
    if (!f && !f.eof()) {
        IALog_::Partagee().Log("erreur à la lecture de description.xml: " + chemin);
        return std::nullopt;
    }
    return VersionDansDescription(TexteCherche(octets));
}

std::optional<std::string> IntegrationOpenOfficeBase::DonneDossierOXT() const
{
    const std::string motif = MotifDossierOXT();
    if (motif.empty()) return std::nullopt;
    return TrouveCheminSelonExpReg(ExpandeTilde(motif));
}

std::string IntegrationOpenOfficeBase::Version() const
{
    const std::string paquet = DonneFichierOXT();
    if (paquet.empty()) return {};
    const auto version = DonneVersionInstallation(paquet);
    return version ? version->Chaine() : std::string();
}

void IntegrationOpenOfficeBase::Application(IAApplication&, bool& estIntegray, bool& estAJour,
                                            std::optional<std::string>& versionInstallee) const
{
    const auto dossier = DonneDossierOXT();
    if (!dossier) {
        // versionInstallee is not written on this path.
        estIntegray = estAJour = false;
        return;
    }
    estIntegray = true;
    const auto installee = DonneVersionInstallee(*dossier);
    const std::string paquet = DonneFichierOXT();
    // An empty path is settled here, so unzip is not started for it.
    const auto aInstaller = paquet.empty() ? std::nullopt : DonneVersionInstallation(paquet);
    if (installee) versionInstallee = installee->Chaine();
    // An unknown version on either side counts as current, so only a proven older one asks for an
    // update: 3.0 installed against 3.1 gives false, 3.1 against 3.1 gives true.
    estAJour = !installee || !aInstaller || installee->EstPlusGrandOuEgal(&*aInstaller);
}

std::shared_ptr<IAAction> IntegrationOpenOfficeBase::Unopkg(const std::string& programme,
                                                            std::vector<std::string> arguments)
{
    return IAActionCommandeUNIX::ActionAvecCommande(programme, std::move(arguments));
}

void IntegrationOpenOfficeBase::VerifiePaquetAncien(const std::string& motif, bool& estIntegray, bool& estAJour,
                                                    std::optional<std::string>& versionInstallee) const
{
    const auto ancien = TrouveCheminSelonExpReg(ExpandeTilde(motif));
    std::error_code ec;
    // No match, or a match that is not a folder, leaves the earlier results as they were.
    if (!ancien || !std::filesystem::is_directory(*ancien, ec)) return;
    estIntegray = true;
    estAJour = false;
    const auto version = DonneVersionInstallee(*ancien);
    // Assigned even when nothing was read, so that a version left by the earlier test is not shown
    // for the old package.
    versionInstallee = version ? std::optional<std::string>(version->Chaine()) : std::nullopt;
}

std::string IntegrationOpenOfficeBase::Ressource(const std::string& nom)
{
    return IAGestionRessources::Partagee().CheminPourRessource(nom);
}

}  // namespace integ
