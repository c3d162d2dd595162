#pragma once
// The agent's settings: their keys, the host dictionaries it registers as
// defaults (kept here as data: the hosts of the floating bar, whether the
// application handles their buttons and the version prefixes the bar
// supports) and the identifiers of the programs never injected.
//
// A value that the user or another program stored under a key wins over
// the registered one (plat::PreferencesUtilisateur's registration domain).
#include <string>
#include <vector>

#include "platform/defaults/PreferencesUtilisateur.h"

namespace agent {

// The agent's settings domain (its bundle identifier).
inline constexpr const char* kDomaineAgent = "org.elvorin.AgentElvorin";

inline constexpr const char* kCleBoutonsTraites = "BoutonsTraitesParElvorin";
inline constexpr const char* kCleVersionsSupportees = "VersionsSupportees";
// Followed by a host's bundle identifier (one space between).
inline constexpr const char* kPrefixeVisibleDans = "VisibleDans ";
inline constexpr const char* kCleNePlusAfficher = "NePlusAfficher";
inline constexpr const char* kCleNePlusNettoyerMenuWord = "NePlusNettoyerMenuWord";
inline constexpr const char* kCleDesactiverModule = "DesactiverMC64Bits";
inline constexpr const char* kCleApplicationsExclues = "ApplicationsExcluesMC64Bits";

// The hosts this agent knows, by bundle identifier.
inline constexpr const char* kHoteNavigateur = "com.apple.Safari";
inline constexpr const char* kHoteCourrielSuite = "com.microsoft.Outlook";
inline constexpr const char* kHoteTraitementTexte = "com.microsoft.Word";
inline constexpr const char* kHotePresentation = "com.microsoft.Powerpoint";

struct HoteParDefaut {
    const char* identifiant;
    bool boutonsTraites;
    std::vector<std::string> versions;
};
// The registered host dictionaries, in the order they are registered.
const std::vector<HoteParDefaut>& HotesParDefaut();
// The bundle identifiers never injected, in order.
const std::vector<std::string>& IdentifiantsExclusParDefaut();

// Registers every host dictionary and "VisibleDans " + the browser = YES.
void EnregistreDefautsAgent(plat::PreferencesUtilisateur& preferences);

}  // namespace agent
