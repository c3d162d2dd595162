#pragma once
// A host program as this system knows it: its desktop entry (the
// freedesktop.org «.desktop» file menus show it by) and the folder of the
// program the entry runs, where the host keeps its version file.
//
// The entry's «[Desktop Entry]» group alone is read: «Name» (the
// unlocalised one), «Exec» (its program, found on the PATH when not a path,
// its own symbolic links followed to a regular file), «Icon» and «MimeType»
// (the kinds of document it opens). The identifier is
// the file's name without «.desktop». A program inside a bundle folder
// («<nom>.app/Contents/MacOS/<programme>») has that bundle.
//
// Refused: an entry owned by neither the user nor the administrator, or
// writable by others; a line of 64 KiB or more; a value that is not UTF-8;
// an «Exec» whose program is no regular file.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "integration/trousse/IANumeroVersion.h"

namespace integ {

struct InfoHote {
    std::string entree;       // the desktop entry's path
    std::string identifiant;  // its file name without «.desktop»
    std::string nom;
    std::string programme;  // the program's real path
    std::string icone;
    std::vector<std::string> typesMime;  // its «MimeType» list
    std::string paquet;                  // the bundle folder, when the program lives in one

    // The entry of a file; none when refused.
    static std::optional<InfoHote> Lis(const std::string& cheminEntree);
    // The entry of bytes read elsewhere (the checks of the file's owner and
    // mode are the caller's).
    static std::optional<InfoHote> DepuisOctets(std::string_view octets, const std::string& cheminEntree);

    // The folder of the program («/usr/lib/firefox-esr»).
    std::string DossierProgramme() const;
};

// The host's version through a version key:
// - «programme:ARGUMENTS…» the first version-like token («7.4.7.2») of what
//   the program prints with those arguments (at most 64 KiB read, within
//   kDelaiVersion);
// - «[fichier:]NOM:SECTION:CLE» a key of an INI file of the program's folder
//   («application.ini:App:Version»);
// - any other key: that key of the bundle's information, for a host in a
//   bundle («CFBundleVersion», then «CFBundleShortVersionString», then
//   «CFBundleGetInfoString» when none is given);
// - without bundle nor key: the version record of the program's resource
//   file.
// None when nothing gives one.
std::optional<IANumeroVersion> NumeroVersionAvecClef(const InfoHote& hote, const std::optional<std::string>& clef);
// The short version: a bundle's «CFBundleShortVersionString», else the
// text of the version above.
std::optional<std::string> NumeroVersionCourteAvecClef(const InfoHote& hote, const std::optional<std::string>& clef);

inline constexpr std::chrono::seconds kDelaiVersion{20};

// A key of an INI text's section (the first one met; spaces around the «=»
// trimmed); none when absent.
std::optional<std::string> CleINI(std::string_view texte, std::string_view section, std::string_view cle);
// The first token of the text that reads as a version: digits, a «.», digits.
std::optional<std::string> PremiereVersion(std::string_view texte);

}  // namespace integ
