#include "engine/predicates/mots/ReglagesPredicats.h"

#include <atomic>

#include "engine/lexicon/Installations.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"

namespace {

std::atomic<DonneurAnalexCourant> gDonneur{nullptr};

const _Reglages& ReglagesParDefaut()
{
    static const _Reglages defaut = [] {
        _Reglages r;
        MetsReglagesParDefaut(r);
        return r;
    }();
    return defaut;
}

}  // namespace

void InstalleDonneurAnalexCourant(DonneurAnalexCourant donneur)
{
    NoteInstallation("InstalleDonneurAnalexCourant", donneur != nullptr);
    gDonneur.store(donneur, std::memory_order_release);
}

const _Reglages& DonneReglagesPredicats()
{
    const DonneurAnalexCourant donneur = gDonneur.load(std::memory_order_acquire);
    const Analex* analex = donneur != nullptr ? donneur() : nullptr;
    const _Reglages* r = analex != nullptr ? analex->DonneReglages() : nullptr;
    return r != nullptr ? *r : ReglagesParDefaut();
}
