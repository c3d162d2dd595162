/*
 * Gives the application object's requests inert defaults and keeps the installed object in one
 * atomic pointer, null at first.
 */
#include "settings/Appli.h"

#include <atomic>

namespace {

std::atomic<Appli*> gAppli{nullptr};

}  // namespace

Appli::~Appli() = default;

bool Appli::CorrecteurEstActif()
{
    return false;
}

bool Appli::CorrectionEnCours()
{
    return false;
}

int Appli::AppliqueReglagesAuxCorrecteurs(bool, bool, bool, bool, std::uint16_t)
{
    return 0;
}

void Appli::RafraichisGuides() {}

void Appli::AppliqueReglagesInterface(bool, bool, bool) {}

void Appli::EnleveCorrecteur(CtrlCorrecteur*) {}

void Appli::LibereTexteur(int, IAgentTexteur*, bool) {}

void Appli::OublieTexteur(IAgentTexteur*) {}

void Appli::ChoisisCorrecteurCourant() {}

Appli* Appli::DonneInstance()
{
    return gAppli.load(std::memory_order_acquire);
}

void Appli::MetsInstance(Appli* appli)
{
    // The release store pairs with the acquire load in DonneInstance: a thread that sees the
    // pointer also sees the object's earlier set-up.
    gAppli.store(appli, std::memory_order_release);
}
