#pragma once
// Who started the program, read from its arguments as each browser passes
// them to the program of a native-messaging host:
// - the Mozilla browser and the mail client: the path of the host's
//   manifest, then the extension's identifier; the manifest's name (its
//   file name without ".json") tells which of the two: «fr.elvorin.pair.
//   firefox» or «fr.elvorin.pair.thunderbird»;
// - Chromium: the extension's origin, "chrome-extension://<id>/" (a later
//   "--parent-window=" argument, which some systems add, is passed over).
// A caller is accepted only when its extension is the connector's
// (kExtensionMozilla for both Mozilla hosts; for Chromium kExtensionChromium,
// the folder loaded unpacked, or kExtensionPaquetChromium, the package the
// integration installs), compared exactly: any other extension of the browser, a manifest of another name,
// missing or extra arguments are refused with the reason.
//
// The caller chooses the road: the Mozilla browser's windows are served
// directly, one text server each (the component road); Chromium and the
// mail client through one relay server whose requests go to the extension
// (the relay road), under the name the application's peer agent looks up;
// and the library kind the script would give ("navigateur", or
// "courrielleur" for the mail client).

#include <optional>
#include <string>
#include <vector>

namespace navigateur {

enum class Navigateur { kFirefox, kChromium, kCourrielleur };
enum class Route { kComposant, kRelais };

inline constexpr const char kExtensionMozilla[] = "connecteur@elvorin.fr";
// Chromium derives it from the public key in the extension's manifest
// (extension/cle-chromium.txt): the first 128 bits of its SHA-256, a to p.
inline constexpr const char kExtensionChromium[] = "bcmfeikeanckpmlilncgingfkagknaml";
// Chromium gives a package the identifier of the key that signed it, which
// the build chooses (cmake/CleCRX.cmake).
extern const char* const kExtensionPaquetChromium;
inline constexpr const char kManifesteFirefox[] = "fr.elvorin.pair.firefox";
inline constexpr const char kManifesteCourrielleur[] = "fr.elvorin.pair.thunderbird";
inline constexpr const char kManifesteChromium[] = "fr.elvorin.pair.chromium";
inline constexpr const char kSorteNavigateur[] = "navigateur";
inline constexpr const char kSorteCourrielleur[] = "courrielleur";

struct AppelNavigateur {
    Navigateur navigateur = Navigateur::kFirefox;
    std::string extension;

    Route DonneRoute() const { return navigateur == Navigateur::kFirefox ? Route::kComposant : Route::kRelais; }
    // "navigateur" or "courrielleur".
    const char* DonneSorteBibliotheque() const;
    // The relay server's name: "ElvorinGoogleChrome" for Chromium,
    // "ElvorinThunderbird" for the mail client; empty on the component road.
    std::string DonneNomServeurRelais() const;
    // The letter that begins the relay road's editor identifiers.
    char DonneLettre() const;

    // The caller of these arguments (the program's name first, as in
    // main's argv); none, and the reason in `raison`, when refused.
    static std::optional<AppelNavigateur> Lis(const std::vector<std::string>& arguments, std::string& raison);
};

}  // namespace navigateur
