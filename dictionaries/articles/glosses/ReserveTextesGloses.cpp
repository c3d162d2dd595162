/*
 * Keeps the process's current gloss text pool behind one atomic pointer and reads its texts by
 * byte offset. The release store and acquire load let a reader see a pool that was filled before
 * it was installed.
 */
#include "dictionaries/articles/glosses/ReserveTextesGloses.h"

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

std::atomic<const ReserveTextesGloses*> gReserve{nullptr};

}  // namespace

ReserveTextesGloses::ReserveTextesGloses() : mesOctets(1, '\0') {}

ReserveTextesGloses::ReserveTextesGloses(std::vector<char> octets) : mesOctets(std::move(octets))
{
    if (mesOctets.empty() || mesOctets.front() != '\0')
        throw std::invalid_argument("gloss text pool: the first byte must be a zero");
}

const char* ReserveTextesGloses::DonneTexte(uint32_t decalage) const
{
    if (decalage >= mesOctets.size()) return "";
    const char* debut = mesOctets.data() + decalage;
    // The search stops at the pool's end: in a pool of the bytes 0, 'a', 'b', offset 1 gives the
    // empty text.
    return std::memchr(debut, '\0', mesOctets.size() - decalage) != nullptr ? debut : "";
}

const ReserveTextesGloses& DonneReserveTextesGloses()
{
    static const ReserveTextesGloses kIntegree;
    const ReserveTextesGloses* r = gReserve.load(std::memory_order_acquire);
    return r != nullptr ? *r : kIntegree;
}

void InstalleReserveTextesGloses(const ReserveTextesGloses* reserve)
{
    gReserve.store(reserve, std::memory_order_release);
}
