/*
 * Resolves the settings through a chain of fallbacks: the thread's slot, then the installed
 * giver's analyser, then a default block built once. The constructor of a stretch fills the slot
 * and its destructor restores it, so nested stretches must end in reverse order of their start.
 * The slot holds a bare pointer, so the block must outlive the stretch.
 */
#include "engine/predicates/mots/ReglagesPredicats.h"

#include <atomic>

#include "engine/lexicon/Installations.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"

namespace {

std::atomic<DonneurAnalexCourant> gDonneur{nullptr};
std::atomic<bool> gFixes{true};

// The settings of the running stretch of this thread, null outside one (or
// with stretches off); the calls it answered.
thread_local const _Reglages* tFixes = nullptr;
thread_local uint64_t tNbFixes = 0;

const _Reglages& ReglagesParDefaut()
{
    static const _Reglages defaut = [] {
        _Reglages r;
        MetsReglagesParDefaut(r);
        return r;
    }();
    return defaut;
}

const _Reglages& ChercheReglages()
{
    const DonneurAnalexCourant donneur = gDonneur.load(std::memory_order_acquire);
    const Analex* analex = donneur != nullptr ? donneur() : nullptr;
    const _Reglages* r = analex != nullptr ? analex->DonneReglages() : nullptr;
    return r != nullptr ? *r : ReglagesParDefaut();
}

}  // namespace

void InstalleDonneurAnalexCourant(DonneurAnalexCourant donneur)
{
    NoteInstallation("InstalleDonneurAnalexCourant", donneur != nullptr);
    gDonneur.store(donneur, std::memory_order_release);
}

const _Reglages& DonneReglagesPredicats()
{
    if (const _Reglages* r = tFixes; r != nullptr) {
        ++tNbFixes;
        return *r;
    }
    return ChercheReglages();
}

ReglagesPredicatsFixes::ReglagesPredicatsFixes() : monPrecedent(tFixes)
{
    // Looks the settings up afresh even inside another stretch, since ChercheReglages bypasses the
    // slot. With stretches off the slot becomes null, which hides an outer stretch until this one
    // ends.
    tFixes = gFixes.load(std::memory_order_relaxed) ? &ChercheReglages() : nullptr;
}

ReglagesPredicatsFixes::~ReglagesPredicatsFixes()
{
    tFixes = monPrecedent;
}

void MetsReglagesPredicatsFixes(bool oui)
{
    gFixes.store(oui, std::memory_order_relaxed);
}

uint64_t DonneNbReglagesPredicatsFixes()
{
    return tNbFixes;
}
