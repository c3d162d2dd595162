#pragma once
// Finding the scripting addition and the in-process module the agent has
// loaded into other programs, below a Library folder:
// - the addition: below "ScriptingAdditions", the first path (relative to
//   that folder) that holds «Elvorin» and ends in «.osax», whose bundle
//   passes VerifieSignatureInjecteur and whose identifier is
//   kIdentifiantInjecteur;
// - the module: below "Contextual Menu Items", the first relative path
//   that begins with «Elvorin» and ends in «.plugin», whose identifier is
//   kIdentifiantModule and whose "CFBundleVersion" (its integer value) is
//   above kVersionMinModule - 1.
// The trees are walked in name order, without following links, at most
// kMaxEntreesParcourues entries each. A bundle's "Info.plist" is read by
// the registry's reader (regular files only, at most 1 MiB).
//
// The addition's check (VerifieSignatureInjecteur) is a policy of ours,
// there being no code-signing tool on this system: the bundle is a real
// folder (no link) owned by root or by this user, nothing in it is
// writable by its group or by others, nothing in it is a link leading out
// or a device, and its "Info.plist" names kIdentifiantInjecteur. It is not
// a cryptographic signature: it keeps another user from putting code of
// theirs where the agent would have it loaded, no more.
#include <optional>
#include <string>

namespace agent {

inline constexpr const char* kIdentifiantInjecteur = "org.elvorin.AssistantMC";
inline constexpr const char* kIdentifiantModule = "org.elvorin.MC";
inline constexpr long kVersionMinModule = 300;
inline constexpr size_t kMaxEntreesParcourues = 10000;

inline constexpr const char* kJournalSansInjecteur = "Aucun module Elvorin - Assistant MC.osax valide n'a été trouvé";
inline constexpr const char* kJournalSansModule = "Aucun module menu contextuel valide n'a été trouvé";

// The bytes of a file URL of an absolute path: «file://» and the path's
// UTF-8 bytes, each blank, control character, «%», «#» and «?» escaped
// as «%XX»; empty for a path that is not absolute.
std::string OctetsURLFichier(const std::string& chemin);

bool VerifieSignatureInjecteur(const std::string& paquet);
// The valid addition; none (with its log line) when none is found.
std::optional<std::string> TrouveInjecteur(const std::string& bibliotheque);
// The valid module (with the line «Menu contextuel "…" (N) trouvé»); none
// (with its log line) when none is found.
std::optional<std::string> TrouveModule(const std::string& bibliotheque);

}  // namespace agent
