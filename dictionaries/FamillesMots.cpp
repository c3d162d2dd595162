/*
 * Answers which families a word number has, from the data file's lists when the table was built
 * with DuFichier, otherwise from a map filled by AjouteFamille. Donne chooses the table: an
 * installed one comes before the process's own.
 */
#include "dictionaries/FamillesMots.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "dictionaries/DonneesFamilles.h"

namespace {

// The release store pairs with the acquire load in Donne: a thread that sees the pointer also sees
// the entries added before Installe.
std::atomic<const FamillesMots*> gFamillesInstallees{nullptr};

}  // namespace

const FamillesMots& FamillesMots::Donne()
{
    if (const FamillesMots* t = gFamillesInstallees.load(std::memory_order_acquire); t != nullptr) return *t;
    // A function-local static is built once, under the compiler's guard.
    static const FamillesMots propre{DuFichier{}};
    return propre;
}

void FamillesMots::Installe(const FamillesMots* table)
{
    gFamillesInstallees.store(table, std::memory_order_release);
}

FamillesMots::Famille FamillesMots::DonneFamille(std::int32_t numero) const
{
    if (jeLisLeFichier) {
        const DonneesFamilles::ListeFamilles& l = DonneDonneesFamilles()->DonneFamillesDuMot(numero);
        Famille f;
        for (unsigned long i = 0; i < l.DonneTaille(); ++i) f.push_back(l[i]);
        return f;
    }
    const auto it = mesFamilles.find(numero);
    return it != mesFamilles.end() ? it->second : maFamilleParDefaut;
}

bool FamillesMots::PartagentMembre(std::int32_t a, std::int32_t b) const
{
    if (jeLisLeFichier) {
        const DonneesFamilles* d = DonneDonneesFamilles();
        const DonneesFamilles::ListeFamilles& la = d->DonneFamillesDuMot(a);
        const DonneesFamilles::ListeFamilles& lb = d->DonneFamillesDuMot(b);
        // Lists {3, 8} and {8, 12} meet at 8. An empty list meets nothing, so a number without
        // family shares no member even with itself.
        for (unsigned long i = 0; i < la.DonneTaille(); ++i)
            for (unsigned long k = 0; k < lb.DonneTaille(); ++k)
                if (la[i] == lb[k]) return true;
        return false;
    }
    const Famille fa = DonneFamille(a);
    const Famille fb = DonneFamille(b);
    return std::any_of(fa.begin(), fa.end(),
                       [&](std::uint16_t m) { return std::find(fb.begin(), fb.end(), m) != fb.end(); });
}

void FamillesMots::AjouteFamille(std::int32_t numero, Famille famille)
{
    // An entry already there is replaced, not extended.
    mesFamilles[numero] = std::move(famille);
}
