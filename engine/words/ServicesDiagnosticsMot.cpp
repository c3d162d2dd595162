#include "engine/words/ServicesDiagnosticsMot.h"

#include <atomic>

namespace {

std::atomic<ServicesDiagnosticsMot*> gServices{nullptr};

}  // namespace

void InstalleServicesDiagnosticsMot(ServicesDiagnosticsMot* services)
{
    gServices.store(services, std::memory_order_release);
}

ServicesDiagnosticsMot* DonneServicesDiagnosticsMot()
{
    return gServices.load(std::memory_order_acquire);
}
