#pragma once
// The texts of an integration's descriptions are written once for every
// machine: they name places through variables («${CHEMIN_APP}», «${D}») and
// through path patterns with stars («~/.mozilla/firefox/*/extensions»,
// «${D}/**/connecteur@elvorin.fr.xpi/..»). These functions substitute the
// variables and resolve the patterns into the existing paths they name.
//
// The variables are a dictionary value of strings (other values are
// ignored), walked in the dictionary's own order.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/defaults/ValeurPref.h"

namespace integ {

// Every «${NOM}» of the text replaced by the value of NOM, one variable
// after the other in the dictionary's order, with a literal search over the
// whole text. A name without a value stays as written; the result is not
// scanned again (a value that holds a reference is replaced only when its
// name comes later).
std::string ChaineSelonVariables(const std::string& texte, const plat::ValeurPref& variables);
// The strings of an array, substituted, in order; other elements left out.
plat::ValeurPref ArraySelonVariables(const plat::ValeurPref& tableau, const plat::ValeurPref& variables);
// A dictionary's string values substituted, under the same keys; entries of
// other values left out.
plat::ValeurPref DictSelonVariables(const plat::ValeurPref& dictionnaire, const plat::ValeurPref& variables);

// A leading «~» (alone or before «/») replaced by the real user's home
// folder; any other text unchanged.
std::string ExpandeTilde(const std::string& chemin);

// Whether the relative path matches the pattern: characters compare
// literally; «*» stands for any run of characters within one component
// (any run at all when it is followed by «/»), «**» for any run across
// components. A single star at the pattern's end takes the rest of the last
// component only; «**/» then a name needs at least one folder before the
// name.
bool CorrespondMotif(std::string_view motif, std::string_view chemin);

// The existing paths the pattern names, in the order the file system lists
// them:
// - trailing «..» components are counted and removed;
// - a trailing slash names folders only: «~/.mozilla/firefox/*/» names the
//   profiles, not the «profiles.ini» beside them;
// - a pattern without a star is answered as it is, whether it exists or
//   not (with the «..» removed: no folder is ascended for it, since nothing
//   matched);
// - otherwise the tree below the folder before the first star is listed
//   (symbolic links to folders are not followed, so a loop never traps the
//   walk; the walk stops, with a line in the log, after kMaxEntreesListees
//   entries) and each relative path that matches the pattern from that star
//   is joined to that folder; with n «..», a match that is not a folder first
//   stands for the folder that holds it, then n folders are ascended.
std::vector<std::string> TrouveCheminsSelonExpReg(const std::string& motif);
// The last of those paths; none when there is none.
std::optional<std::string> TrouveCheminSelonExpReg(const std::string& motif);

inline constexpr std::size_t kMaxEntreesListees = 100000;

// What an action does with a stored path: the variables substituted, a
// leading «~» expanded, then the last path the pattern names (none when it
// names nothing).
std::optional<std::string> ResousChemin(const std::string& motif, const plat::ValeurPref& variables);

// What the log shows of a value (a dictionary as «{CLE = "valeur"; …}»).
std::string DecrisValeur(const plat::ValeurPref& valeur);

// The path less its last n components («/a/b/c» less 1 is «/a/b»; the root
// stays the root).
std::string RetireComposants(std::string chemin, int n);

}  // namespace integ
