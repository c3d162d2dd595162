#include "engine/lexicon/IDicoUsager.h"

#include <atomic>

namespace {

std::atomic<IDicoUsager* (*)()> gDonneInstance{nullptr};
std::atomic<void (*)()> gDetruisInstance{nullptr};

}  // namespace

IDicoUsager::~IDicoUsager() = default;

void InstalleDicoUsager(IDicoUsager* (*donneInstance)(), void (*detruisInstance)())
{
    gDetruisInstance.store(donneInstance != nullptr ? detruisInstance : nullptr, std::memory_order_release);
    gDonneInstance.store(donneInstance, std::memory_order_release);
}

IDicoUsager* DonneDicoUsagerInstalle()
{
    IDicoUsager* (*donne)() = gDonneInstance.load(std::memory_order_acquire);
    return donne != nullptr ? donne() : nullptr;
}

void DetruisDicoUsagerInstalle()
{
    void (*detruis)() = gDetruisInstance.load(std::memory_order_acquire);
    if (detruis != nullptr) detruis();
}
