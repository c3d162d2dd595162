#include "engine/parse/CandidatArbre.h"

#include <atomic>

#include "engine/parse/ServicesArbreParse.h"

namespace {

thread_local CandidatArbre tCandidatDefaut;
thread_local CandidatArbre* tCandidat = nullptr;

std::atomic<const PaireMarquesIncompatibles*> gTable{nullptr};

}  // namespace

CandidatArbre* DonneCandidatCourant()
{
    return tCandidat != nullptr ? tCandidat : &tCandidatDefaut;
}

void InstalleCandidatCourant(CandidatArbre* candidat)
{
    tCandidat = candidat;
}

void CandidatArbre::AlloueCandidatsSauves(std::size_t n)
{
    mesCandidatsSauves.assign(n, EtatCandidat());
}

void CandidatArbre::AssureCandidatsSauves(std::size_t n)
{
    if (mesCandidatsSauves.size() < n) mesCandidatsSauves.resize(n);
}

void CandidatArbre::VideCandidatsSauves()
{
    for (EtatCandidat& e : mesCandidatsSauves) e = EtatCandidat();
}

void SauveCandidat(EtatCandidat* sauve)
{
    if (sauve != nullptr) *sauve = *DonneCandidatCourant();
}

void RestaureCandidat(const EtatCandidat* sauve)
{
    if (sauve != nullptr) static_cast<EtatCandidat&>(*DonneCandidatCourant()) = *sauve;
}

void InstalleMarquesIncompatibles(const PaireMarquesIncompatibles* paires)
{
    gTable.store(paires, std::memory_order_release);
}

bool SontMarquesIncompatibles(std::uint64_t a, std::uint64_t b)
{
    if (a == 0 || b == 0) return false;
    const PaireMarquesIncompatibles* p = gTable.load(std::memory_order_acquire);
    if (p == nullptr) return false;
    for (; p->premiere != 0 || p->seconde != 0; ++p) {
        if (((a & p->premiere) && (b & p->seconde)) || ((a & p->seconde) && (b & p->premiere))) return true;
    }
    return false;
}
