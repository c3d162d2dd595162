/*
 * Publishes a caller-owned table through one atomic pointer; lookups return it, or a constant
 * table whose members are all null.
 */
#include "engine/parse/ServicesAccord.h"

#include <atomic>

#include "engine/lexicon/Installations.h"

namespace {
const ServicesAccord kNeutres{};
std::atomic<const ServicesAccord*> gServices{nullptr};
}  // namespace

void InstalleServicesAccord(const ServicesAccord* services)
{
    NoteInstallation("InstalleServicesAccord", services != nullptr);
    // Release pairs with the acquire load below, so readers see members written before
    // installation.
    gServices.store(services, std::memory_order_release);
}

const ServicesAccord& DonneServicesAccord()
{
    const ServicesAccord* s = gServices.load(std::memory_order_acquire);
    return s != nullptr ? *s : kNeutres;
}
