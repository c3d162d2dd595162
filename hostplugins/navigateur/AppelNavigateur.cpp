/*
 * Decides from the program's arguments which caller started it and whether that caller is
 * accepted. Lis does the deciding: it drops the program's name, tries the one-argument form of an
 * origin first, then the pair of manifest and extension, and fills an AppelNavigateur only once
 * the extension has matched. The other methods derive the library kind, the relay server's name
 * and the identifier letter from the navigateur value alone, so they need no further check.
 */
#include "hostplugins/navigateur/AppelNavigateur.h"

#include <string_view>

#include "hostplugins/navigateur/IdentifiantPaquetChromium.h"

namespace navigateur {

const char* const kExtensionPaquetChromium = ELVORIN_ID_PAQUET_CHROMIUM;

namespace {

constexpr std::string_view kPrefixeOrigine = "chrome-extension://";

// The file name of a path, without its ".json".
std::string NomManifeste(const std::string& chemin)
{
    // "/a/fr.elvorin.pair.firefox.json" gives "fr.elvorin.pair.firefox"; a path without a slash is
    // taken whole.
    const std::size_t barre = chemin.rfind('/');
    std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    constexpr std::string_view kSuffixe = ".json";
    // Strictly longer, so a file named just ".json" keeps its name instead of becoming empty.
    if (nom.size() > kSuffixe.size() && nom.compare(nom.size() - kSuffixe.size(), kSuffixe.size(), kSuffixe) == 0)
        nom.resize(nom.size() - kSuffixe.size());
    return nom;
}

}  // namespace

const char* AppelNavigateur::DonneSorteBibliotheque() const
{
    return navigateur == Navigateur::kCourrielleur ? kSorteCourrielleur : kSorteNavigateur;
}

std::string AppelNavigateur::DonneNomServeurRelais() const
{
    switch (navigateur) {
        case Navigateur::kChromium: return "ElvorinGoogleChrome";
        case Navigateur::kCourrielleur: return "ElvorinThunderbird";
        case Navigateur::kFirefox: break;
    }
    return {};
}

char AppelNavigateur::DonneLettre() const
{
    switch (navigateur) {
        case Navigateur::kChromium: return 'C';
        case Navigateur::kCourrielleur: return 'T';
        case Navigateur::kFirefox: break;
    }
    return 'F';
}

std::optional<AppelNavigateur> AppelNavigateur::Lis(const std::vector<std::string>& arguments, std::string& raison)
{
    // With no arguments at all the range is end to end: begin() + 1 would then lie past the end.
    std::vector<std::string> utiles(arguments.size() > 1 ? arguments.begin() + 1 : arguments.end(), arguments.end());
    // Dropped only as the second of two, which leaves the single origin that the next test
    // expects.
    if (utiles.size() == 2 && utiles[1].rfind("--parent-window=", 0) == 0) utiles.pop_back();
    AppelNavigateur appel;
    if (utiles.size() == 1 && utiles[0].rfind(kPrefixeOrigine, 0) == 0) {
        std::string id = utiles[0].substr(kPrefixeOrigine.size());
        if (!id.empty() && id.back() == '/') id.pop_back();
        if (id != kExtensionChromium && id != kExtensionPaquetChromium) {
            raison = "the extension " + id + " is not the connector's";
            return std::nullopt;
        }
        appel.navigateur = Navigateur::kChromium;
        appel.extension = std::move(id);
        return appel;
    }
    if (utiles.size() != 2) {
        raison = "a manifest and an extension, or an extension's origin, expected";
        return std::nullopt;
    }
    // Only the file name counts; the manifest's folder is not looked at.
    const std::string manifeste = NomManifeste(utiles[0]);
    if (manifeste == kManifesteFirefox) {
        appel.navigateur = Navigateur::kFirefox;
    } else if (manifeste == kManifesteCourrielleur) {
        appel.navigateur = Navigateur::kCourrielleur;
    } else {
        raison = "the manifest " + manifeste + " is not one of this program's";
        return std::nullopt;
    }
    if (utiles[1] != kExtensionMozilla) {
        raison = "the extension " + utiles[1] + " is not the connector's";
        return std::nullopt;
    }
    appel.extension = utiles[1];
    return appel;
}

}  // namespace navigateur
