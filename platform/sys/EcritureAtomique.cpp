/*
 * Replaces a file by filling a temporary one beside it and renaming that into place.
 * EcrisFichierAtomique first follows links to find the real target, then derives the folder and
 * the temporary name from it. A failure goes through Echoue, which records the step and the error
 * number; once the temporary file exists, each failing step removes it first. The hook is shared
 * by the whole process: it is swapped and copied under a mutex.
 */
#include "platform/sys/EcritureAtomique.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace plat {

namespace {

std::mutex gMutexCrochet;
// Allocated at first use and never destroyed, so it stays valid even while other statics are torn
// down at exit. Callers hold gMutexCrochet.
CrochetAvantRenommage& Crochet()
{
    static auto* c = new CrochetAvantRenommage();
    return *c;
}

// The file a path stands for: a link's target (resolved from the link's
// folder when relative), else the path itself.
std::string Cible(const std::string& chemin)
{
    std::string cible = chemin;
    for (int tour = 0; tour < 40; ++tour) {
        struct stat s {};
        if (lstat(cible.c_str(), &s) != 0 || !S_ISLNK(s.st_mode)) return cible;
        std::vector<char> tampon(PATH_MAX + 1);
        const ssize_t n = readlink(cible.c_str(), tampon.data(), PATH_MAX);
        if (n <= 0) return cible;
        std::string lien(tampon.data(), static_cast<size_t>(n));
        // A relative link counts from the folder that holds it: /a/b/l pointing to ../c becomes
        // /a/b/../c.
        if (lien[0] != '/') {
            const auto barre = cible.rfind('/');
            lien = (barre == std::string::npos ? std::string() : cible.substr(0, barre + 1)) + lien;
        }
        cible = lien;
    }
    return cible;
}

std::string DossierDe(const std::string& chemin)
{
    const auto barre = chemin.rfind('/');
    if (barre == std::string::npos) return ".";
    if (barre == 0) return "/";
    return chemin.substr(0, barre);
}

std::string NomDe(const std::string& chemin)
{
    const auto barre = chemin.rfind('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

// mkostemp creates its file with mode 0600, so a file that replaces nothing needs this one set by
// hand: a mask of 022 gives 0644.
mode_t ModeNouveauFichier()
{
    const mode_t masque = umask(0);
    umask(masque);
    return 0666 & ~masque;
}

bool Echoue(EchecEcriture* echec, EchecEcriture::Etape etape, int erreur)
{
    if (echec != nullptr) *echec = EchecEcriture{etape, erreur};
    return false;
}

}  // namespace

CrochetAvantRenommage MetsCrochetAvantRenommage(CrochetAvantRenommage crochet)
{
    std::lock_guard verrou(gMutexCrochet);
    CrochetAvantRenommage ancien = std::move(Crochet());
    Crochet() = std::move(crochet);
    return ancien;
}

bool EcrisFichierAtomique(const std::string& chemin, const std::string& octets, EchecEcriture* echec)
{
    using E = EchecEcriture::Etape;
    if (chemin.empty()) return Echoue(echec, E::Creation, ENOENT);
    const std::string cible = Cible(chemin);
    const std::string dossier = DossierDe(cible);
    struct stat ancien {};
    const bool existe = stat(cible.c_str(), &ancien) == 0;
    // A rename would put a plain file in the place of a device or a pipe, so these are refused
    // before anything is created.
    if (existe && !S_ISREG(ancien.st_mode))
        return Echoue(echec, E::Creation, S_ISDIR(ancien.st_mode) ? EISDIR : EINVAL);
    std::string modele = dossier + "/." + NomDe(cible) + ".XXXXXX";
    std::vector<char> nom(modele.begin(), modele.end());
    nom.push_back('\0');
    const int fd = mkostemp(nom.data(), O_CLOEXEC);
    if (fd < 0) return Echoue(echec, E::Creation, errno);
    const std::string temporaire(nom.data());
    // The error number is taken as an argument, before close and unlink can change errno.
    auto abandonne = [&](E etape, int erreur) {
        close(fd);
        unlink(temporaire.c_str());
        return Echoue(echec, etape, erreur);
    };
    // The mode of the file replaced (its owner too, where this process may
    // give it).
    if (existe) {
        // The owner goes before the mode, because changing the owner may clear the set-user and
        // set-group bits that fchmod then restores.
        if (fchown(fd, ancien.st_uid, ancien.st_gid) != 0) {
            // Not ours to give: the file becomes this user's.
        }
        if (fchmod(fd, ancien.st_mode & 07777) != 0) return abandonne(E::Creation, errno);
    } else if (fchmod(fd, ModeNouveauFichier()) != 0) {
        return abandonne(E::Creation, errno);
    }
    size_t ecrits = 0;
    while (ecrits < octets.size()) {
        const ssize_t n = write(fd, octets.data() + ecrits, octets.size() - ecrits);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandonne(E::Ecriture, errno);
        }
        if (n == 0) return abandonne(E::Ecriture, ENOSPC);
        ecrits += static_cast<size_t>(n);
    }
    if (fsync(fd) != 0) return abandonne(E::Synchronisation, errno);
    // abandonne is not used from here on: it would close the descriptor a second time, when the
    // number may already belong to another thread's file.
    if (close(fd) != 0) {
        const int erreur = errno;
        unlink(temporaire.c_str());
        return Echoue(echec, E::Synchronisation, erreur);
    }
    {
        CrochetAvantRenommage crochet;
        {
            // The hook is copied under the lock and called after its release, so it may itself
            // install another hook without a deadlock.
            std::lock_guard verrou(gMutexCrochet);
            crochet = Crochet();
        }
        if (crochet) crochet(temporaire);
    }
    if (rename(temporaire.c_str(), cible.c_str()) != 0) {
        const int erreur = errno;
        unlink(temporaire.c_str());
        return Echoue(echec, E::Renommage, erreur);
    }
    // The rename itself reaches the disk with its folder.
    const int fdDossier = open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDossier >= 0) {
        fsync(fdDossier);
        close(fdDossier);
    }
    if (echec != nullptr) *echec = EchecEcriture{};
    return true;
}

}  // namespace plat
