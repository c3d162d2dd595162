#pragma once
// The patch applier: brings an installed folder from one release to the
// next as its manifest lists (ManifesteRustines.h): binary patches applied
// to files whose content is exactly the expected release, files and bundle
// folders deleted.
//
// The manifest is signed: beside it, «_infopatch.idbsdiff.sig» holds the
// Ed25519 signature of its bytes by the project's key, whose public half is
// «maj-ed25519.pem» of the installed data folder (plat::DossierDonneesInstallees). An unsigned or badly signed
// manifest is refused before any entry. Each patch entry carries the SHA-256
// of the patch and of the patched file: the patch is refused when its bytes
// differ, the result when it differs, and the target is replaced only then,
// by a temporary file of its folder renamed over it (never half a file).
//
// Command line: options anywhere («--verifie», «--nettoyage»,
// «--silencieux», «--infopatch» path, «--racine» path), then the root folder
// unless «--racine» gave it. Statuses: 0 done (also with no manifest),
// -1 usage, unreadable or badly signed manifest, -2 entry without action or
// path (or a path leaving the root), -3 patch not applied, -4 file to patch
// differs from the expected release, -5 file to patch missing. Outside
// silent mode the first failing entry ends the run with its status; in
// silent mode it is skipped after its message and the run ends with 0.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tools/rustines/ManifesteRustines.h"

namespace outils {

// The public key's name in the installed data folder.
inline constexpr const char* kCleMaj = "maj-ed25519.pem";

class AppliqueurRustines {
public:
    // Messages go to `erreurs`.
    explicit AppliqueurRustines(std::ostream& erreurs) : mesErreurs(erreurs) {}

    // Runs over the command line (the program's path first); the status.
    int Execute(const std::vector<std::string>& arguments);

private:
    bool AnalyseArguments(std::vector<std::string> arguments);
    int TraiteEntree(const EntreeRustine& entree);
    int RustineDonnees(const EntreeRustine& entree, const std::string& cible);
    // The patch applied to the target, checked and put in its place; the
    // cause printed on failure.
    bool RemplaceCible(const EntreeRustine& entree, const std::string& cible, const std::string& rustine);
    int Rapporte(const std::string& message, int statut);

    std::ostream& mesErreurs;
    std::string monProgramme;
    std::string maRacine;
    std::string monManifeste;
    bool monModeVerifie = false;
    bool monModeNettoyage = false;
    bool monModeSilencieux = false;
};

// Removes the file, link or folder (recursively, never following a link);
// true when nothing is left there.
bool SupprimeArbre(const std::string& chemin);

}  // namespace outils
