/*
 * Holds one atomic pointer and never owns the object behind it: installing null uninstalls, and a
 * later install replaces the former pointer without deleting anything.
 */
#include "engine/lexicon/ServicesMotsDefinitions.h"

#include <atomic>

#include "engine/lexicon/Installations.h"

namespace {

std::atomic<ServicesMotsDefinitions*> gServicesMotsDefinitions{nullptr};

}  // namespace

void InstalleServicesMotsDefinitions(ServicesMotsDefinitions* services)
{
    NoteInstallation("InstalleServicesMotsDefinitions", services != nullptr);
    gServicesMotsDefinitions.store(services, std::memory_order_release);
}

ServicesMotsDefinitions* DonneServicesMotsDefinitions()
{
    return gServicesMotsDefinitions.load(std::memory_order_acquire);
}
