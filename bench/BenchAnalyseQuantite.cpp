// The quantity-group analysis, without a peer. The deepest accepted path: a
// group of a head of traits 1166 and 528 with a determiner of lexeme 432 and
// a right child of function 43, which every rule with a determiner examines
// before the last one takes it (goal: at most 1 µs a call); a head that is
// no quantity word, refused at the entry gate (goal: at most 30 ns). Both
// count the heap allocations per call (goal: none).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "bench/CompteurAllocations.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/AnalyseQuantite.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

constexpr int32_t kLexie432 = 50432;

struct Banc {
    Banc()
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        numeros[432] = kLexie432;
        ChargeTableLexiesConnues(numeros);
    }
    ~Banc() { OublieTableLexiesConnues(); }
    Banc(const Banc&) = delete;
    Banc& operator=(const Banc&) = delete;

    SArbre* Noeud(uint16_t categorie, std::vector<TraitLexie> traits, int debut, uint16_t nombre, int32_t noLexie = 7)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits), std::vector<SememeLexie>{}, noLexie);
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexies.back());
        m->MetsPoids(128);
        m->genre = 1;
        m->nombre = nombre;
        return new (&tas) SArbre(m, &tas);
    }

    Tas tas{1 << 16, 1 << 16};
    std::deque<LexieEssaiMot> lexies;
};

void Compte(benchmark::State& state, uint64_t avant, double objectifNs)
{
    // Read before the counters are written (their map allocates).
    const uint64_t allocations = compteur_allocations::Nombre() - avant;
    state.counters["ns_objectif"] = objectifNs;
    state.counters["allocations_par_appel"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_GroupeAccepteParLaDerniereRegle(benchmark::State& state)
{
    Banc banc;
    SArbre* n = banc.Noeud(45, {T(1166), T(528)}, 1, 1);
    n->AjouteFilsEnTete(banc.Noeud(35, {}, 2, 0), 43, &banc.tas, 2, 0);
    n->AjouteFilsEnTete(banc.Noeud(53, {}, 0, 1, kLexie432), 110, &banc.tas, 1, 0);
    bool f[5] = {};
    if (!AnalyseGroupeQuantite(n, true, true, f) || !f[1]) {
        state.SkipWithError("the fixture group is not taken by the last rule");
        return;
    }
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalyseGroupeQuantite(n, true, true, f));
        benchmark::ClobberMemory();
    }
    Compte(state, avant, 1000);
}
BENCHMARK(BM_GroupeAccepteParLaDerniereRegle);

void BM_RefusALEntree(benchmark::State& state)
{
    Banc banc;
    SArbre* n = banc.Noeud(45, {T(1176), T(528)}, 1, 1);
    n->AjouteFilsEnTete(banc.Noeud(53, {}, 0, 1, kLexie432), 110, &banc.tas, 1, 0);
    bool f[5] = {};
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalyseGroupeQuantite(n, true, true, f));
        benchmark::ClobberMemory();
    }
    Compte(state, avant, 30);
}
BENCHMARK(BM_RefusALEntree);

}  // namespace

BENCHMARK_MAIN();
