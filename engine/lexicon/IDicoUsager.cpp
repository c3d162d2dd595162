#include "engine/lexicon/IDicoUsager.h"

#include <atomic>

namespace {

std::atomic<IDicoUsager* (*)()> gDonneInstance{nullptr};

}  // namespace

IDicoUsager::~IDicoUsager() = default;

void InstalleDicoUsager(IDicoUsager* (*donneInstance)())
{
    gDonneInstance.store(donneInstance, std::memory_order_release);
}

IDicoUsager* DonneDicoUsagerInstalle()
{
    IDicoUsager* (*donne)() = gDonneInstance.load(std::memory_order_acquire);
    return donne != nullptr ? donne() : nullptr;
}
