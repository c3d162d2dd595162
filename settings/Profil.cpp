/*
 * Keeps a sorted list of word numbers in memory and mirrors it in a small binary file in the
 * application's support folder. Construction loads the list, and each change rewrites the whole
 * file at once. Lookups and edits use binary search, so every path that fills the list must leave
 * it in ascending order. A single flag, set by loading and cleared by a failed save, decides
 * whether saving touches the disk.
 */
#include "settings/Profil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/io/DossiersApplication.h"
#include "base/text/ServiceAlertes.h"
#include "platform/sys/AttributsMac.h"

namespace {

constexpr std::int32_t kMagicProfil = 200;
constexpr std::int32_t kVersionProfil = 1;
constexpr plat::OSType kCreateurProfil = plat::CodeQuatreCar("TeQX");
constexpr plat::OSType kTypeProfil = plat::CodeQuatreCar("Prof");

// Most significant byte first, whatever the processor's order: 200 is stored as 00 00 00 C8. The
// unsigned copy makes the shifts well defined for negative values.
void EcrisGrosBout(std::int32_t valeur, unsigned char* p)
{
    const auto v = static_cast<std::uint32_t>(valeur);
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

std::int32_t LisGrosBout(const unsigned char* p)
{
    return static_cast<std::int32_t>((std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
                                     (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]});
}

// Reads 4 bytes; false at the end of the file or on an error.
bool LisEntier(int fd, std::int32_t& valeur)
{
    unsigned char o[4];
    std::size_t lus = 0;
    // A read may return fewer bytes than asked, so the loop continues until all four are in; an
    // interrupted call is retried.
    while (lus < sizeof o) {
        const ssize_t n = ::read(fd, o + lus, sizeof o - lus);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        lus += static_cast<std::size_t>(n);
    }
    valeur = LisGrosBout(o);
    return true;
}

// Writes at explicit offsets from the start of the file, resuming after a partial or interrupted
// write.
bool EcrisTout(int fd, const unsigned char* p, std::size_t n)
{
    off_t position = 0;
    while (n > 0) {
        const ssize_t e = ::pwrite(fd, p, n, position);
        if (e < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += e;
        n -= static_cast<std::size_t>(e);
        position += e;
    }
    return true;
}

}  // namespace

// The lexicon service must be set before the body runs, because Lis queries it for each number
// read.
Profil::Profil(ServiceLexiqueProfil* analyseur)
    : monAnalex(analyseur != nullptr ? analyseur : &DonneServiceLexiqueProfil())
{
    Lis();
}

Profil::~Profil() = default;

// Zero is never reported as present, even if the list holds it.
bool Profil::EstMotTu(std::int32_t noMot) const
{
    return noMot != 0 && std::binary_search(mesMotsTus.begin(), mesMotsTus.end(), noMot);
}

void Profil::MetsMotsTus(const std::vector<std::int32_t>& mots)
{
    mesMotsTus = mots;
    std::sort(mesMotsTus.begin(), mesMotsTus.end());
    const int erreur = Enregistre();
    if (erreur != 0) MessageAlerte(TypesDialogue::kNiveauAvertissement, erreur, -1);
}

// Inserting at the lower bound keeps the order without a new sort: 5 added to {3, 9} gives {3, 5,
// 9}. Numbers already present or known to the lexicon service are skipped.
int Profil::AjouteMotsTus(const std::vector<std::int32_t>& mots)
{
    for (std::int32_t mot : mots) {
        auto it = std::lower_bound(mesMotsTus.begin(), mesMotsTus.end(), mot);
        if ((it == mesMotsTus.end() || *it != mot) && !monAnalex->EstLexieConnueParmi9a78(mot))
            mesMotsTus.insert(it, mot);
    }
    return Enregistre();
}

int Profil::EnleveMotsTus(const std::vector<std::int32_t>& mots)
{
    for (std::int32_t mot : mots) {
        auto it = std::lower_bound(mesMotsTus.begin(), mesMotsTus.end(), mot);
        if (it != mesMotsTus.end() && *it == mot) mesMotsTus.erase(it);
    }
    return Enregistre();
}

void Profil::Lis()
{
    mesMotsTus.clear();
    monChemin.clear();
    plat::URLFichier dossier;
    // Without a folder the list stays empty and later saves return 0 without writing.
    if (CreeDossierSupport(&dossier) != 0 || dossier.EstNulle()) {
        monFichierUtilisable = false;
        return;
    }
    monFichierUtilisable = true;
    monChemin = dossier.AvecComposant("Profil").CheminPOSIX();
    const int fd = ::open(monChemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat etat {};
    std::int32_t magic = 0;
    std::int32_t version = 0;
    std::int32_t n = 0;
    if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && LisEntier(fd, magic) && magic == kMagicProfil &&
        LisEntier(fd, version) && version == kVersionProfil && LisEntier(fd, n) && n > 0) {
        // The count is checked against what the file holds: a damaged count
        // never reserves more than the file's numbers.
        const auto disponibles = static_cast<std::uint64_t>(std::max<off_t>(etat.st_size - 12, 0)) / 4;
        // With a 20-byte file and a stored count of 1000, (20 - 12) / 4 = 2 numbers are read.
        const auto compte = std::min<std::uint64_t>(static_cast<std::uint32_t>(n), disponibles);
        mesMotsTus.reserve(compte);
        std::int32_t mot = 0;
        for (std::uint64_t i = 0; i < compte && LisEntier(fd, mot); ++i)
            if (!monAnalex->EstLexieConnueParmi9a78(mot)) mesMotsTus.push_back(mot);
    }
    ::close(fd);
    // unique removes only adjacent duplicates, so the sort must come first.
    std::sort(mesMotsTus.begin(), mesMotsTus.end());
    mesMotsTus.erase(std::unique(mesMotsTus.begin(), mesMotsTus.end()), mesMotsTus.end());
}

int Profil::Enregistre()
{
    if (!monFichierUtilisable) return 0;
    // An empty list is represented by the absence of the file, so a file already missing counts as
    // success.
    if (mesMotsTus.empty()) {
        if (::unlink(monChemin.c_str()) != 0 && errno != ENOENT) {
            monFichierUtilisable = false;
            return kErreurEcritureProfil;
        }
        return 0;
    }
    // Twelve header bytes (magic, version, count), then four per number: two numbers take 20
    // bytes.
    std::vector<unsigned char> octets(12 + 4 * mesMotsTus.size());
    EcrisGrosBout(kMagicProfil, &octets[0]);
    EcrisGrosBout(kVersionProfil, &octets[4]);
    EcrisGrosBout(static_cast<std::int32_t>(mesMotsTus.size()), &octets[8]);
    for (std::size_t i = 0; i < mesMotsTus.size(); ++i) EcrisGrosBout(mesMotsTus[i], &octets[12 + 4 * i]);

    // Must be tested before open, which creates the file; the type and creator are set only on a
    // new one.
    const bool nouveau = ::access(monChemin.c_str(), F_OK) != 0;
    // The file is not truncated: after a shorter list, old bytes may remain at the end, and Lis
    // ignores them because it stops at the count.
    const int fd = ::open(monChemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    if (ok && nouveau) plat::MetsTypeCreateur(monChemin, kTypeProfil, kCreateurProfil);
    if (ok) ok = EcrisTout(fd, octets.data(), octets.size()) && ::fsync(fd) == 0;
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    // Once a save fails, later ones return 0 without trying, so the error is returned only once
    // until Lis runs again.
    if (!ok) {
        monFichierUtilisable = false;
        return kErreurEcritureProfil;
    }
    return 0;
}
