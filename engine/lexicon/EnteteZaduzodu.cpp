#include "engine/lexicon/EnteteZaduzodu.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <mutex>

#include "base/io/DossiersApplication.h"
#include "engine/lexicon/LectureBits.h"
#include "engine/lexicon/TablesZaduzodu.h"

namespace {

uint32_t GrandBoutiste(const unsigned char* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Reads exactly n bytes at the offset; false on a short read or an error.
bool LisA(int desc, unsigned char* destination, size_t n, off_t decalage)
{
    while (n > 0) {
        ssize_t k = ::pread(desc, destination, n, decalage);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        destination += k;
        n -= static_cast<size_t>(k);
        decalage += k;
    }
    return true;
}

}  // namespace

EnteteZaduzodu::EnteteZaduzodu(const std::string& chemin)
{
    int desc = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (desc < 0) return;
    struct stat infos {};
    unsigned char tete[kTailleEntete];
    if (::fstat(desc, &infos) == 0 && LisA(desc, tete, sizeof tete, 0)) {
        uint32_t n = GrandBoutiste(tete);
        uint32_t m = GrandBoutiste(tete + kTailleEntete - 4);
        // The two blocks must lie inside the file: a damaged head never makes
        // the record read past the end or allocate what the file cannot hold.
        unsigned long long fin = static_cast<unsigned long long>(n) + kTailleEntete + m;
        if (fin <= static_cast<unsigned long long>(infos.st_size)) {
            // Both arrays keep kMargeLisBits zero bytes past their data: the
            // bit reader reads ahead.
            auto entete = std::make_unique<unsigned char[]>(static_cast<size_t>(n) + kTailleEntete + kMargeLisBits);
            auto bloc = std::make_unique<unsigned char[]>(static_cast<size_t>(m) + kMargeLisBits);
            if (LisA(desc, entete.get(), static_cast<size_t>(n) + kTailleEntete, 0) &&
                LisA(desc, bloc.get(), m, static_cast<off_t>(n) + static_cast<off_t>(kTailleEntete))) {
                maTaille = n;
                for (size_t i = 0; i < kNbDecalages; ++i) mesDecalages[i] = GrandBoutiste(tete + 4 + 4 * i);
                maTailleBlocFinal = m;
                monCrc = Crc32(entete.get(), static_cast<size_t>(n) + kTailleEntete);
                monCrc = Crc32(bloc.get(), m, monCrc);
                monEntete = entete.release();
                monBlocFinal = bloc.release();
            }
        }
    }
    ::close(desc);
}

EnteteZaduzodu::~EnteteZaduzodu()
{
    if (monEntete != nullptr) delete[] monEntete;
    if (monBlocFinal != nullptr) delete[] monBlocFinal;
}

namespace {

std::mutex gMutexEntete;
EnteteZaduzodu* gEntete = nullptr;

}  // namespace

EnteteZaduzodu* DonneEnteteZaduzodu()
{
    std::lock_guard<std::mutex> verrou(gMutexEntete);
    if (gEntete == nullptr) {
        auto entete =
            std::make_unique<EnteteZaduzodu>(DonneBundleDesDonnees().AvecComposant("Zaduzodu.psi").CheminPOSIX());
        // A failed read is not kept: the next request reads the file again.
        if (!entete->EstCharge()) return nullptr;
        gEntete = entete.release();
    }
    return gEntete;
}

void LibereEnteteZaduzodu()
{
    std::lock_guard<std::mutex> verrou(gMutexEntete);
    delete gEntete;
    gEntete = nullptr;
}
