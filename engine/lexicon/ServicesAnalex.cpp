/*
 * Holds two process-wide service pointers in atomics: each installer notes the call, then stores
 * with release, and the getter's acquire load lets a thread that sees the pointer also see the
 * object as built before it.
 */
#include "engine/lexicon/ServicesAnalex.h"

#include <atomic>

#include "engine/lexicon/Installations.h"

namespace {

std::atomic<ServicesPredicats*> gPredicats{nullptr};
std::atomic<ServicesDiagnostics*> gDiagnostics{nullptr};

}  // namespace

void InstalleServicesPredicats(ServicesPredicats* services)
{
    NoteInstallation("InstalleServicesPredicats", services != nullptr);
    // A replaced object is not deleted here; it stays its installer's concern.
    gPredicats.store(services, std::memory_order_release);
}

ServicesPredicats* DonneServicesPredicats()
{
    return gPredicats.load(std::memory_order_acquire);
}

void InstalleServicesDiagnostics(ServicesDiagnostics* services)
{
    NoteInstallation("InstalleServicesDiagnostics", services != nullptr);
    gDiagnostics.store(services, std::memory_order_release);
}

ServicesDiagnostics* DonneServicesDiagnostics()
{
    return gDiagnostics.load(std::memory_order_acquire);
}
