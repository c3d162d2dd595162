#pragma once
// Writing a file whole or not at all. The bytes go to a new file of the
// same folder (".NOM.XXXXXX", made with mkstemp), which takes the mode of
// the file it replaces (a new file: 0666 less the umask), is written in full
// (short writes resumed, EINTR retried), flushed to the disk (fsync) and
// only then renamed over the file; the folder is flushed after the rename.
// So the file on disk is always either the old one whole or the new one
// whole: a failure at any step (a folder without write permission, a full
// disk, a quota) removes the new file and leaves the old one as it was, and
// a process killed before the rename leaves the old one and at most the
// temporary file beside it. A path that names a link replaces the link's
// target, so that the link stays.
//
// Any thread; the hook is the process's.

#include <functional>
#include <string>

namespace plat {

// What went wrong: the step and the system's error number (0 when none).
struct EchecEcriture {
    enum class Etape { Aucune, Creation, Ecriture, Synchronisation, Renommage };
    Etape etape = Etape::Aucune;
    int erreur = 0;
};

// Writes `octets` as the file at `chemin`; false (with what failed in
// `echec` when given) when the file could not be replaced.
bool EcrisFichierAtomique(const std::string& chemin, const std::string& octets, EchecEcriture* echec = nullptr);

// The test hook: called once the temporary file is written and flushed,
// just before the rename, with its path (empty: none; answers the previous
// one).
using CrochetAvantRenommage = std::function<void(const std::string& temporaire)>;
CrochetAvantRenommage MetsCrochetAvantRenommage(CrochetAvantRenommage crochet);

}  // namespace plat
