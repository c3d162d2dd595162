// The negation check of a complete tree, without a peer: VerifieNegation on
// a verb of mark 8 with «ne», «pas» and 6 other children (goal: at most
// 1 µs); and the validation of a «Je ne mange pas.» tree with the mark-8
// check in the fifth slot of the sentence checks and with a neutral check
// there, in the same run (goal: at most 10 % apart).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/containers/Tas.h"
#include "bench/PairesConditionsBanc.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/VerificationNegation.h"

namespace {

using paires_conditions::Tete;

constexpr uint64_t kMarque8 = 0x100;

// The nodes of the pairs' bench (its known-lexeme table loaded), with the
// rules' sentence passes installed; the child arrays in a pool of its own.
struct Banc {
    Banc()
    {
        InstallePredicats();
        InitialiseReglesPhrase();
    }
    SArbre* N(const Tete& t) { return paires_conditions::DonneBanc().N(t); }
    SArbre* Avec(SArbre* n, SArbre* fils, uint16_t fonction, uint8_t cote)
    {
        n->AjouteFilsEnTete(fils, fonction, &tas, cote, 0);
        return n;
    }
    SArbre* Verbe(int debut)
    {
        return N({.categorie = 151, .debut = debut, .personnes = 1, .modes = 1, .temps = 1, .marques = kMarque8});
    }
    // «Je ne mange pas.»: «mange» (mark 8) with «pas» (245) and the full
    // stop (219) on its right, «ne» (187) and «je» (270) on its left.
    SArbre* JeNeMangePas()
    {
        SArbre* v = Verbe(2);
        Avec(v, N({.categorie = 180, .debut = 4}), 219, 2);
        Avec(v, N({.categorie = 21, .lexie = 269, .debut = 3}), 245, 2);
        Avec(v, N({.categorie = 21, .lexie = 242, .debut = 1}), 187, 1);
        Avec(v, N({.categorie = 113, .debut = 0}), 270, 1);
        return v;
    }

    Tas tas{1 << 16, 1 << 16};
};

bool VerifieMarque8(SArbre* n, const typCadreNoeud* cadre, uint8_t /*octet*/)
{
    return (n->DonneMarques() & kMarque8) == 0 || VerifieNegation(cadre);
}

bool Neutre(SArbre* /*n*/, const typCadreNoeud* /*cadre*/, uint8_t /*octet*/)
{
    return true;
}

void BM_VerifieNegation(benchmark::State& state)
{
    Banc banc;
    // «je ne lui mange jamais vraiment pas tout cela ici, vite.»: «ne»,
    // «pas» and 6 other children.
    SArbre* v = banc.Verbe(4);
    banc.Avec(v, banc.N({.categorie = 180, .debut = 12}), 219, 2);
    banc.Avec(v, banc.N({.categorie = 35, .debut = 11}), 59, 2);
    banc.Avec(v, banc.N({.categorie = 35, .debut = 10}), 59, 2);
    banc.Avec(v, banc.N({.categorie = 45, .debut = 8}), 74, 2);
    banc.Avec(v, banc.N({.categorie = 21, .lexie = 269, .debut = 7}), 245, 2);
    banc.Avec(v, banc.N({.categorie = 35, .debut = 6}), 59, 2);
    banc.Avec(v, banc.N({.categorie = 35, .debut = 5}), 59, 2);
    banc.Avec(v, banc.N({.categorie = 21, .lexie = 242, .debut = 2}), 187, 1);
    banc.Avec(v, banc.N({.categorie = 113, .debut = 0}), 270, 1);
    const typCadreNoeud cadre{nullptr, v, 0, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(VerifieNegation(&cadre));
        benchmark::ClobberMemory();
    }
    state.counters["ns_objectif"] = 1000;
}
BENCHMARK(BM_VerifieNegation);

// The sentence checks of the rules with the fifth one given.
void Valide(benchmark::State& state, bool (*cinquieme)(SArbre*, const typCadreNoeud*, uint8_t))
{
    Banc banc;
    SArbre* racine = banc.JeNeMangePas();
    const PassesPhrase* avant = &DonnePassesPhrase();
    PassesPhrase passes = *avant;
    passes.verificationsPhrase[4] = cinquieme;
    InstallePassesPhrase(&passes);
    if (!ValidePhrase(racine, true)) {
        InstallePassesPhrase(avant);
        state.SkipWithError("the fixture tree is refused");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ValidePhrase(racine, true));
        benchmark::ClobberMemory();
    }
    InstallePassesPhrase(avant);
}

void BM_ValidationAvecVerificationNegation(benchmark::State& state)
{
    Valide(state, &VerifieMarque8);
    state.counters["ecart_objectif_pourcent"] = 10;
}
BENCHMARK(BM_ValidationAvecVerificationNegation);

void BM_ValidationSansVerificationNegation(benchmark::State& state)
{
    Valide(state, &Neutre);
}
BENCHMARK(BM_ValidationSansVerificationNegation);

}  // namespace

BENCHMARK_MAIN();
