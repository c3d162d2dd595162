#include "engine/lexicon/ServicesArticles.h"

#include <atomic>

namespace {

std::atomic<ServicesArticles*> gServicesArticles{nullptr};
std::atomic<ServicesGuides*> gServicesGuides{nullptr};

}  // namespace

void InstalleServicesArticles(ServicesArticles* services)
{
    gServicesArticles.store(services, std::memory_order_release);
}

ServicesArticles* DonneServicesArticles()
{
    return gServicesArticles.load(std::memory_order_acquire);
}

void InstalleServicesGuides(ServicesGuides* services)
{
    gServicesGuides.store(services, std::memory_order_release);
}

ServicesGuides* DonneServicesGuides()
{
    return gServicesGuides.load(std::memory_order_acquire);
}
