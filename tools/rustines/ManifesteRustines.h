#pragma once
// The manifest of an update: a keyed archive whose root object (under the
// key «root») is an array of entries, each a dictionary of strings («action»,
// «chemin», «nom_fichier», «md5», and the digests «sha256_rustine» and
// «sha256_resultat» of the patch and of the patched file, and the patch's
// size «taille_rustine» in bytes, for the updater that fetches it). Values
// that are not strings are not read; an entry that is no dictionary is an
// entry without action.
//
// Its paths are relative to the root folder of the installed files and
// must stay inside it: CheminDansRacine refuses an empty or absolute path,
// any «..» or «.» component, and a path whose folders, inside the root, are
// not plain folders (a link, even one pointing back inside, is refused, so
// that nothing is ever reached through a link).

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace outils {

inline constexpr const char* kNomManifeste = "_infopatch.idbsdiff";
inline constexpr const char* kSuffixeSignature = ".sig";

using EntreeRustine = std::map<std::string, std::string>;

// The entries; none when the bytes are no keyed archive of an array.
std::optional<std::vector<EntreeRustine>> LisManifeste(std::span<const std::uint8_t> octets);
// The archive of the entries.
std::vector<std::uint8_t> EcrisManifeste(const std::vector<EntreeRustine>& entrees);

// The value of the key; empty when missing.
const std::string& ValeurEntree(const EntreeRustine& entree, const std::string& cle);

// The root joined with `relatif` when it stays inside the root (see above);
// none otherwise.
std::optional<std::string> CheminDansRacine(const std::string& racine, const std::string& relatif);

}  // namespace outils
