#include "engine/lexicon/ServicesMotsDefinitions.h"

#include <atomic>

namespace {

std::atomic<ServicesMotsDefinitions*> gServicesMotsDefinitions{nullptr};

}  // namespace

void InstalleServicesMotsDefinitions(ServicesMotsDefinitions* services)
{
    gServicesMotsDefinitions.store(services, std::memory_order_release);
}

ServicesMotsDefinitions* DonneServicesMotsDefinitions()
{
    return gServicesMotsDefinitions.load(std::memory_order_acquire);
}
