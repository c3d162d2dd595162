#pragma once
// The updater: brings an installed folder to the release its feed offers.
//
// The feed is an address (HTTPS; HTTP on the loopback interface only, see
// Telechargement), «AdresseMisesAJour» of the machine-wide domain
// (RecenseModules.h) unless the caller gives one. In order, each step only
// when the one before succeeded:
//   1. the manifest «_infopatch.idbsdiff» and its signature «.sig» are
//      fetched into memory from the feed, and the signature checked against
//      the project's key of the installed data folder;
//   2. each patch entry's «nom_fichier» is fetched from the feed (bounded by
//      its signed «taille_rustine», 1 GiB at most) into a temporary file of
//      its folder inside the installed folder, checked against its signed
//      «sha256_rustine» and moved to its name (a name where a file already
//      is refuses the update: a patch never replaces an installed file);
//   3. the manifest and its signature are written into the installed
//      folder and the applier checks every target in verification mode;
//   4. the applier runs in cleaning mode (files patched, files and bundles
//      deleted);
//   5. the modules holding a patched file (the nearest folder above it with
//      an «Info.plist», inside the installed folder) are registered again.
// Nothing fetched is ever run: patches are data for the applier, and every
// patched file is checked against its signed digest before it replaces the
// old one. A failed step before 4 leaves the installed files as they were:
// what was fetched is removed. Nothing is retried.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace outils {

inline constexpr const char* kCleAdresseMaj = "AdresseMisesAJour";
inline constexpr std::uint64_t kTailleMaxRustine = std::uint64_t{1} << 30;

class MiseAJour {
public:
    // Statuses: 0 done, 1 a download failed, 2 a check of the fetched
    // manifest or patch failed, 3 no feed configured, else the applier's.
    static constexpr int kEchecTelechargement = 1;
    static constexpr int kEchecVerification = 2;
    static constexpr int kSansAdresse = 3;

    MiseAJour(std::string dossierInstalle, std::ostream& messages);

    // The feed (empty: the machine-wide domain's).
    void MetsAdresse(std::string adresse) { monAdresse = std::move(adresse); }
    int Execute();

private:
    int Abandonne(const std::string& message, int statut);

    std::string maRacine;
    std::string monAdresse;
    std::ostream& mesMessages;
    std::vector<std::string> mesTelecharges;
};

}  // namespace outils
