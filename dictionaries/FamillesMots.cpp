#include "dictionaries/FamillesMots.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

std::atomic<const FamillesMots*> gFamillesInstallees{nullptr};

}  // namespace

const FamillesMots& FamillesMots::Donne()
{
    if (const FamillesMots* t = gFamillesInstallees.load(std::memory_order_acquire); t != nullptr) return *t;
    // A function-local static is built once, under the compiler's guard.
    static const FamillesMots propre;
    return propre;
}

void FamillesMots::Installe(const FamillesMots* table)
{
    gFamillesInstallees.store(table, std::memory_order_release);
}

const FamillesMots::Famille& FamillesMots::DonneFamille(std::int32_t numero) const
{
    const auto it = mesFamilles.find(numero);
    return it != mesFamilles.end() ? it->second : maFamilleParDefaut;
}

bool FamillesMots::PartagentMembre(std::int32_t a, std::int32_t b) const
{
    const Famille& fa = DonneFamille(a);
    const Famille& fb = DonneFamille(b);
    return std::any_of(fa.begin(), fa.end(),
                       [&](std::uint16_t m) { return std::find(fb.begin(), fb.end(), m) != fb.end(); });
}

void FamillesMots::AjouteFamille(std::int32_t numero, Famille famille)
{
    mesFamilles[numero] = std::move(famille);
}
