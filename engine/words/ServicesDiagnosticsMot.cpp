/*
 * Keeps the process's one diagnostics pointer in an atomic: the release store pairs with the
 * acquire load, so a reader sees the object fully built.
 */
#include "engine/words/ServicesDiagnosticsMot.h"

#include <atomic>

#include "engine/lexicon/Installations.h"

namespace {

std::atomic<ServicesDiagnosticsMot*> gServices{nullptr};

}  // namespace

void InstalleServicesDiagnosticsMot(ServicesDiagnosticsMot* services)
{
    NoteInstallation("InstalleServicesDiagnosticsMot", services != nullptr);
    gServices.store(services, std::memory_order_release);
}

ServicesDiagnosticsMot* DonneServicesDiagnosticsMot()
{
    return gServices.load(std::memory_order_acquire);
}
