/*
 * Keeps one process-wide pointer to the installed service and hands out an inert base object while
 * that pointer is null, so callers get a reference without a null test.
 */
#include "settings/ServiceLexiqueProfil.h"

#include <atomic>

namespace {

ServiceLexiqueProfil gServiceDeBase;
std::atomic<ServiceLexiqueProfil*> gService{nullptr};

}  // namespace

ServiceLexiqueProfil::~ServiceLexiqueProfil() = default;

bool ServiceLexiqueProfil::EstLexieConnueParmi9a78(std::int32_t)
{
    return false;
}

bool ServiceLexiqueProfil::DonneLemme(std::int32_t, std::string&, std::string&)
{
    return false;
}

std::string ServiceLexiqueProfil::DonneMessagesAlertes(std::int32_t)
{
    return std::string();
}

ServiceLexiqueProfil& DonneServiceLexiqueProfil()
{
    ServiceLexiqueProfil* s = gService.load(std::memory_order_acquire);
    return s != nullptr ? *s : gServiceDeBase;
}

ServiceLexiqueProfil* InstalleServiceLexiqueProfil(ServiceLexiqueProfil* service)
{
    // Reads and replaces in one atomic step, so no installation slips in between.
    return gService.exchange(service, std::memory_order_acq_rel);
}
