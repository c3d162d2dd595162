/*
 * Keeps the analyser's callbacks behind a borrowed pointer that can be swapped during the run.
 */
#include "engine/parse/ServicesAnalyseur.h"

#include <atomic>

#include "engine/lexicon/Installations.h"

namespace {
const ServicesAnalyseur kNeutres{};
std::atomic<const ServicesAnalyseur*> gServices{nullptr};
}  // namespace

void InstalleServicesAnalyseur(const ServicesAnalyseur* services)
{
    NoteInstallation("InstalleServicesAnalyseur", services != nullptr);
    gServices.store(services, std::memory_order_release);
}

const ServicesAnalyseur& DonneServicesAnalyseur()
{
    // Loaded once, so the null test and the dereference use the same pointer even if an install
    // intervenes.
    const ServicesAnalyseur* s = gServices.load(std::memory_order_acquire);
    return s != nullptr ? *s : kNeutres;
}
