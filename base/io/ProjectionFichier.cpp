/*
 * Opens files as read-only memory mappings and hands the same mapping to every caller whose file
 * has the same identity. Ouvre takes that identity from the open descriptor, then, under one
 * process-wide lock, looks it up in a registry of weak pointers and maps the file when no live
 * mapping is found. The registry keeps nothing alive: dropping the last shared pointer runs the
 * destructor, which unmaps, and the dead entry is swept by a later Ouvre that makes a new mapping.
 */
#include "base/io/ProjectionFichier.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <tuple>

namespace bdx {

namespace {

// What tells one file from another: device, inode, size and modification
// time (a file rewritten in place changes the last two).
using IdentiteFichier = std::tuple<uint64_t, uint64_t, int64_t, int64_t, int64_t>;

std::mutex& VerrouRegistre()
{
    static std::mutex verrou;
    return verrou;
}

std::map<IdentiteFichier, std::weak_ptr<ProjectionFichier>>& Registre()
{
    // Allocated and never freed, so it is not destroyed among the static objects at exit.
    static auto* registre = new std::map<IdentiteFichier, std::weak_ptr<ProjectionFichier>>();
    return *registre;
}

}  // namespace

std::shared_ptr<ProjectionFichier> ProjectionFichier::Ouvre(const std::string& chemin)
{
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    // Taken from the descriptor, not the path, so it describes the file that gets mapped even if
    // the path is replaced meanwhile.
    const IdentiteFichier identite{static_cast<uint64_t>(etat.st_dev), static_cast<uint64_t>(etat.st_ino),
                                   static_cast<int64_t>(etat.st_size), static_cast<int64_t>(etat.st_mtim.tv_sec),
                                   static_cast<int64_t>(etat.st_mtim.tv_nsec)};
    std::lock_guard<std::mutex> verrou(VerrouRegistre());
    auto& registre = Registre();
    auto it = registre.find(identite);
    if (it != registre.end()) {
        if (auto existante = it->second.lock()) {
            ::close(fd);
            return existante;
        }
    }
    std::shared_ptr<ProjectionFichier> projection(new ProjectionFichier());
    projection->monChemin = chemin;
    projection->maTaille = static_cast<std::size_t>(etat.st_size);
    // mmap refuses a length of 0, so an empty file keeps a null pointer and size 0.
    if (projection->maTaille > 0) {
        void* adresse = ::mmap(nullptr, projection->maTaille, PROT_READ, MAP_PRIVATE, fd, 0);
        if (adresse == MAP_FAILED) {
            ::close(fd);
            return nullptr;
        }
        projection->mesOctets = static_cast<const uint8_t*>(adresse);
    }
    ::close(fd);
    // Forget the mappings no reader holds any more.
    for (auto i = registre.begin(); i != registre.end();) i = i->second.expired() ? registre.erase(i) : std::next(i);
    registre[identite] = projection;
    return projection;
}

ProjectionFichier::~ProjectionFichier()
{
    if (mesOctets != nullptr) ::munmap(const_cast<uint8_t*>(mesOctets), maTaille);
}

}  // namespace bdx
