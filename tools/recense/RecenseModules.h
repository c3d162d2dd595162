#pragma once
// The list of the installed modules for the updater: «SUQuorelModules» of
// the application's domain for any user and this host, an array of
// dictionaries holding, of a module's information dictionary, those of
// «CFBundleIdentifier», «CFBundleName», «CFBundleShortVersionString» and
// «CFBundleVersion» it has. A module is listed once, by its identifier:
// registered again, its entry is replaced and moves to the end.
//
// The machine-wide domain is the file «ca.quorel.Elvorin.plist» of the
// «Preferences» folder of the installed data folder. Once written, the file
// gets the permissions 0775 and the group of the administrators, named by
// the domain's «GroupeAdministrateurs» (Debian's «sudo» by default); a
// group that does not exist, or a process that may not give it, leaves the
// file's group as it is.

#include <ostream>
#include <string>
#include <vector>

namespace outils {

inline constexpr const char* kCleModules = "SUQuorelModules";
inline constexpr const char* kCleGroupeAdministrateurs = "GroupeAdministrateurs";

// The folder of the machine-wide domain.
std::string DossierPreferencesMachine();

// Registers the bundles of `modules` (paths), messages to `erreurs`. Nothing
// is written when no argument is a module.
void RecenseModules(const std::vector<std::string>& modules, std::ostream& erreurs);

}  // namespace outils
