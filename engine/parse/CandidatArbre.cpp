/*
 * Keeps, for each thread, the pointer to the current candidate and the default state behind it,
 * and copies candidate state to and from the snapshots that a coordination takes per conjunct. It
 * also decides whether two mark words conflict.
 */
#include "engine/parse/CandidatArbre.h"

#include "engine/parse/ServicesArbreParse.h"

namespace {

thread_local CandidatArbre tCandidatDefaut;

}  // namespace

namespace candidat_courant {

thread_local constinit CandidatArbre* tCandidat = nullptr;

CandidatArbre* DonneCandidatDefaut()
{
    return &tCandidatDefaut;
}

}  // namespace candidat_courant

void InstalleCandidatCourant(CandidatArbre* candidat)
{
    candidat_courant::tCandidat = candidat;
}

void CandidatArbre::AlloueCandidatsSauves(std::size_t n)
{
    if (n == 0) {
        mesCandidatsSauves.clear();
        return;
    }
    mesCandidatsSauves.assign(n, EtatCandidat());
}

void CandidatArbre::AssureCandidatsSauves(std::size_t n)
{
    // Growing may move the snapshots, so a pointer obtained from DonneCandidatSauve must be
    // fetched again afterwards.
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
    // The cast restricts the assignment to the EtatCandidat part; the token count and the
    // snapshots stay as they are.
    if (sauve != nullptr) static_cast<EtatCandidat&>(*DonneCandidatCourant()) = *sauve;
}

bool SontMarquesIncompatibles(std::uint64_t a, std::uint64_t b)
{
    if (a == 0 || b == 0) return false;
    const auto deux = [a, b](std::uint64_t x, std::uint64_t y) { return ((a & x) && (b & y)) || ((a & y) && (b & x)); };
    // Among the four low bits, only neighbours conflict, in either order: 2 against 4 does, 1
    // against 4 does not.
    if ((a & 1) && (b & 2)) return true;
    if ((a & 2) && (b & (1 | 4))) return true;
    if ((a & 4) && (b & (2 | 8))) return true;
    if ((a & 8) && (b & 4)) return true;
    if (deux(0x20, 0x40) || deux(0x4000, 0x1000) || deux(0x10000, 0x800)) return true;
    return (a & 0x2000) && (b & 0x1000);
}
