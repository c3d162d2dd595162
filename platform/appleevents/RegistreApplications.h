#pragma once
// The applications installed for the user, as bundle folders: "<name>.app"
// holding "Contents/Info.plist" (its "CFBundleSignature",
// "CFBundleIdentifier", "CFBundleVersion" and "CFBundleExecutable") and its
// program in "Contents/MacOS/". The folders searched, in order: each folder
// of $ELVORIN_APPLICATIONS (separated by ':'), then the installed prefix's
// "lib/elvorin/Applications"; the user's Trash
// ("$XDG_DATA_HOME/Trash/files") only when asked. Only the bundles right
// inside a folder count.
//
// A bundle is read only through regular files and folders below it: a
// symbolic link anywhere from the bundle folder down to its information
// file or its program makes it no bundle, and an information file over
// 1 MiB is not read. A program is launched only from a bundle found so, by
// posix_spawn with an argument vector (never a shell), and the launch
// returns once the program's event port is open, the program ended, or
// kAttentePort passed.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/defaults/ValeurPref.h"
#include "platform/sys/CodesQuatreCar.h"

namespace plat {

using OSStatus = std::int32_t;

// The statuses of the look-ups and of the launch.
inline constexpr OSStatus kStatutApplicationIntrouvable = -10814;
inline constexpr OSStatus kStatutApplicationDansCorbeille = -10660;
inline constexpr OSStatus kStatutAucunProcessus = -10661;
inline constexpr OSStatus kStatutSansExecutable = -10827;
inline constexpr OSStatus kStatutParametre = -50;

class RegistreApplications {
public:
    // How long a launch waits for the program's event port.
    static constexpr std::chrono::seconds kAttentePort{30};
    // The launch parameter 'prdt' with the value 'svit' (the application
    // starts without window) and the argument it becomes.
    static constexpr OSType kCleLancement = CodeQuatreCar("prdt");
    static constexpr OSType kLancementArrierePlan = CodeQuatreCar("svit");
    static constexpr const char* kArgumentArrierePlan = "--arriere-plan";

    // The folders searched, in order (the Trash not among them).
    static std::vector<std::string> Dossiers();
    static std::string DossierCorbeille();

    // The information dictionary of a bundle folder; none when it is no
    // bundle (see above) or its file does not read.
    static std::optional<ValeurPref::Dictionnaire> InfoPaquet(const std::string& paquet);
    // One string of a bundle's information; empty when missing or not a
    // string.
    static std::string ChaineInfo(const std::string& paquet, const std::string& cle);

    // The first bundle whose signature is `signature`: 0 and its folder;
    // kStatutApplicationIntrouvable, or with `avecCorbeille`
    // kStatutApplicationDansCorbeille when only the Trash holds one (its
    // folder then given too).
    static OSStatus TrouveParSignature(OSType signature, bool avecCorbeille, std::string& paquet);

    // Launches the program of a bundle, the launch parameters (key, value)
    // given as its arguments: 0 and the process identifier;
    // kStatutSansExecutable when the bundle names no program of its own,
    // kStatutParametre for a parameter without argument, or the negated
    // errno of the spawn.
    static OSStatus Lance(const std::string& paquet, const std::vector<std::pair<OSType, OSType>>& parametres,
                          pid_t& pid);
};

}  // namespace plat
