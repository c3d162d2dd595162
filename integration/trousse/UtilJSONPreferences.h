#pragma once
// What the browser preference actions and the Chrome-family descriptions
// share: the connector's package and identifiers, the recognition of the
// connector in any extension manifest, and the reading and rewriting of a
// JSON file (a profile's «Preferences», an «external_extensions.json»).
//
// The connector is recognised by its manifest's «name», the name its
// package gives itself, whatever identifier it was installed under (an
// older package had another key, hence another identifier). A file is read
// as UTF-8 (a leading byte-order mark skipped) and must hold one JSON
// object; anything else is left alone. It is replaced only with a whole
// text: the new text is written beside it and renamed over it, keeping its
// permissions and, when it has another owner (an executor acting for a
// user), its owner and group.
#include <optional>
#include <string>
#include <vector>

#include "integration/trousse/IANumeroVersion.h"
#include "platform/defaults/ValeurPref.h"

namespace integ {

class UtilJSONPreferences {
public:
    // The connector's browser package in the framework's data folder.
    static constexpr const char* kCheminPaquet =
        "${D}/Installer dans Google Chrome/Installation.Elvorin.GoogleChrome.crx";
    // The preference files of all the browser's profiles.
    static constexpr const char* kCheminFichierPreferences =
        "~/Library/Application Support/Google/Chrome/*/Preferences";
    // The package's extension identifier: Chromium derives it from the key
    // that signed the package, which the build chooses.
    static const char* const kCleInstallation;
    // The package's name beside an external-extensions file.
    static constexpr const char* kNomFichierInstallation = "Installation.Elvorin.GoogleChrome.crx";
    // The connector's manifest name.
    static constexpr const char* kNomConnecteur = "Elvorin";

    // The connector's version when the manifest is the connector's (its
    // «name» and «version» strings both there); none otherwise.
    static std::optional<IANumeroVersion> TrouveVersionDansManifest(const plat::ValeurPref& manifeste);
    // Writes the object as the human-readable JSON text (keys sorted) at the
    // path; false, the file as it was, when it cannot be written.
    static bool EcrisPrefs(const plat::ValeurPref& objet, const std::string& chemin);
    // Whether this process has the administrator's rights while working
    // for another user: the browser actions then write nothing into that
    // user's folders (the files would be the administrator's, and the
    // user's links would be followed with its rights); they log it.
    static bool RefuseEnAdministrateur(const std::string& action);
    // Replaces (or creates) a file with the bytes, whole or not at all, the
    // old file's permissions and owner kept; false when it is not replaced.
    static bool RemplaceFichier(const std::string& chemin, const std::string& octets);

    // The package's «manifest.json» («unzip -p», the variables substituted
    // into the package's path); none when it does not read as an object.
    static std::optional<plat::ValeurPref> LisManifestePaquet(const std::string& paquet,
                                                              const plat::ValeurPref& variables);
    // The object a file holds; none when it cannot be read or is not a JSON
    // object (the reason logged with `journal` first).
    static std::optional<plat::ValeurPref> LisObjet(const std::string& chemin, const std::string& journal);
    // The member under `cles` of the object a file holds, read without
    // building the object (LecteurMembreJSON); none when the file holds no
    // such member, or cannot be read or is no object (logged as LisObjet).
    static std::optional<plat::ValeurPref> LisMembre(const std::string& chemin, const std::vector<std::string>& cles,
                                                     const std::string& journal);
};

}  // namespace integ
