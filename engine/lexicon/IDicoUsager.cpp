#include "engine/lexicon/IDicoUsager.h"

#include <atomic>

#include "engine/lexicon/Installations.h"

namespace {

std::atomic<IDicoUsager* (*)()> gDonneInstance{nullptr};
std::atomic<void (*)()> gDetruisInstance{nullptr};

}  // namespace

IDicoUsager::~IDicoUsager() = default;

bool IDicoUsager::EssaieVerrouilleLecteur()
{
    VerrouilleLecteur();
    return true;
}

int32_t IDicoUsager::DonneIdentifiantDicoUsager()
{
    return 0;
}

int IDicoUsager::LisDefinitionUsager(int32_t, char* dest, int capacite)
{
    if (dest != nullptr && capacite > 0) dest[0] = 0;
    return 0;
}

int IDicoUsager::ConjugueSelonModele(int32_t, int, int, char* dest, int capacite)
{
    if (dest != nullptr && capacite > 0) dest[0] = 0;
    return -1;
}

int32_t IDicoUsager::DonneLexieModele(uint8_t)
{
    return 0;
}

void InstalleDicoUsager(IDicoUsager* (*donneInstance)(), void (*detruisInstance)())
{
    NoteInstallation("InstalleDicoUsager", donneInstance != nullptr);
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
