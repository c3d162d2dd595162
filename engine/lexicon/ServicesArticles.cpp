/*
 * Keeps two process-wide pointers, set and read independently of each other. An install is noted
 * first, then published with a release store; the getter's acquire load pairs with it, so a reader
 * also sees what the installing thread had written to the object.
 */
#include "engine/lexicon/ServicesArticles.h"

#include <atomic>

#include "engine/lexicon/Installations.h"

namespace {

std::atomic<ServicesArticles*> gServicesArticles{nullptr};
std::atomic<ServicesGuides*> gServicesGuides{nullptr};

}  // namespace

void InstalleServicesArticles(ServicesArticles* services)
{
    NoteInstallation("InstalleServicesArticles", services != nullptr);
    gServicesArticles.store(services, std::memory_order_release);
}

ServicesArticles* DonneServicesArticles()
{
    return gServicesArticles.load(std::memory_order_acquire);
}

void InstalleServicesGuides(ServicesGuides* services)
{
    NoteInstallation("InstalleServicesGuides", services != nullptr);
    gServicesGuides.store(services, std::memory_order_release);
}

ServicesGuides* DonneServicesGuides()
{
    return gServicesGuides.load(std::memory_order_acquire);
}
