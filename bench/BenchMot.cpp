// The hot queries of a word reading and the filing of a detection, with the
// heap allocations counted (the global operator new of this program counts
// them). Absolute goals: ATrait on a code kept in the record (255 to 274)
// <= 5 ns,
// EstLexie and the flag queries <= 2 ns, Initialise with its pool copies <=
// 150 ns, SignaleDetection <= 200 ns, none allocating on the heap (the pools
// grow in large blocks set up before timing).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "base/containers/Tas.h"
#include "bench/CompteurAllocations.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/contexte/typContexte.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// A record with a dozen traits; the one asked for is the ninth.
std::vector<TraitLexie> Traits()
{
    std::vector<TraitLexie> t;
    for (uint16_t c : {12, 40, 58, 105, 300, 321, 1180, 1223, 1280, 1390, 2000, 2500}) t.push_back(T(c));
    return t;
}

void Compte(benchmark::State& state, uint64_t avant, double objectifNs)
{
    const double n = static_cast<double>(state.iterations());
    state.counters["ns_objectif"] = objectifNs;
    state.counters["allocations_par_appel"] = static_cast<double>(compteur_allocations::Nombre() - avant) / n;
}

// A code kept in the record itself (255 to 274), the goal's case.
void BM_ATrait(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    LexieEssaiMot lexie(&tas, 45, Traits());
    lexie.MetsValeurEntierA(260, 3);
    Mot* mot = NouveauMot(tas, lexie);
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mot);
        benchmark::DoNotOptimize(mot->ATrait(260));
    }
    Compte(state, avant, 5);
}
BENCHMARK(BM_ATrait);

// A code searched in the record's trait list (the ninth of twelve), for
// comparison.
void BM_ATraitListe(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    LexieEssaiMot lexie(&tas, 45, Traits());
    Mot* mot = NouveauMot(tas, lexie);
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mot);
        benchmark::DoNotOptimize(mot->ATrait(1280));
    }
    Compte(state, avant, 0);
}
BENCHMARK(BM_ATraitListe);

// A code in none of the record's traits, the list given with its print (as
// the lexicon's records are): the print answers before the lexeme's call.
class LexieImprimee : public LexieEssaiMot {
public:
    LexieImprimee(Tas* tas, std::vector<TraitLexie> traits) : LexieEssaiMot(tas, 45, std::move(traits))
    {
        MetsTraits(mesT.data(), static_cast<int32_t>(mesT.size()));
    }
};

void BM_ATraitAbsentImprime(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    LexieImprimee lexie(&tas, Traits());
    Mot* mot = NouveauMot(tas, lexie);
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mot);
        benchmark::DoNotOptimize(mot->ATrait(1281));
    }
    Compte(state, avant, 0);
}
BENCHMARK(BM_ATraitAbsentImprime);

void BM_EstLexie(benchmark::State& state)
{
    std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
    numeros[185] = 7;
    ChargeTableLexiesConnues(numeros);
    Tas tas(1 << 20, 1 << 20);
    LexieEssaiMot lexie(&tas, 151, {}, {}, 7);
    Mot* mot = NouveauMot(tas, lexie);
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mot);
        benchmark::DoNotOptimize(mot->EstLexie(185));
    }
    Compte(state, avant, 2);
}
BENCHMARK(BM_EstLexie);

void BM_RequeteDrapeau(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    LexieEssaiMot lexie(&tas, 45);
    Mot* mot = NouveauMot(tas, lexie);
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mot);
        benchmark::DoNotOptimize(mot->AVariante64Seule());
    }
    Compte(state, avant, 2);
}
BENCHMARK(BM_RequeteDrapeau);

void BM_Initialise(benchmark::State& state)
{
    // A pool large enough for every reading of the run: its blocks are set up
    // when it grows, not for each word.
    Tas tas(64u << 20, 64u << 20);
    LexieEssaiMot lexie(&tas, 45, Traits());
    const uint64_t avant = compteur_allocations::Nombre();
    int64_t n = 0;
    for (auto _ : state) {
        Mot* mot = new (&tas) Mot();
        mot->Initialise(0, 1, "maisons", "maisons", 7, 1, &lexie);
        benchmark::DoNotOptimize(mot);
        if (++n == 100000) {
            state.PauseTiming();
            tas.Vide();
            n = 0;
            state.ResumeTiming();
        }
    }
    Compte(state, avant, 150);
}
BENCHMARK(BM_Initialise);

// The same with an analyser that answers the reading (form codes, case,
// record of the word).
void BM_InitialiseAvecAnalex(benchmark::State& state)
{
    AnalexEssaiMot analex;
    Tas tas(64u << 20, 64u << 20);
    LexieEssaiMot lexie(&tas, 45, Traits());
    lexie.MetsAnalex(&analex);
    analex.enregistres.reserve(100000);
    const uint64_t avant = compteur_allocations::Nombre();
    int64_t n = 0;
    for (auto _ : state) {
        Mot* mot = new (&tas) Mot();
        mot->Initialise(0, 1, "maisons", "maisons", 7, 1, &lexie);
        benchmark::DoNotOptimize(mot);
        if (++n == 100000) {
            state.PauseTiming();
            tas.Vide();
            analex.enregistres.clear();
            n = 0;
            state.ResumeTiming();
        }
    }
    Compte(state, avant, 150);
}
BENCHMARK(BM_InitialiseAvecAnalex);

void BM_SignaleDetection(benchmark::State& state)
{
    Tas tas(64u << 20, 64u << 20);
    LexieEssaiMot lexie(&tas, 45);
    Mot* mot = NouveauMot(tas, lexie);
    typContexte contexte;
    // The context's own buffer is set up before timing.
    contexte.AjouteTexte("Cet accord semble incorrect.");
    contexte.Vide();
    const uint64_t avant = compteur_allocations::Nombre();
    int64_t n = 0;
    // Each call files the message composed just before it (a copy of 28
    // bytes into the context, counted in the time).
    for (auto _ : state) {
        contexte.AjouteTexte("Cet accord semble incorrect.");
        mot->SignaleDetectionListe1(55, 2, 120, &contexte, 300, 1, 0);
        if (++n == 100000) {
            state.PauseTiming();
            tas.Vide();
            mot = NouveauMot(tas, lexie);
            n = 0;
            state.ResumeTiming();
        }
    }
    Compte(state, avant, 200);
}
BENCHMARK(BM_SignaleDetection);

}  // namespace

int main(int argc, char** argv)
{
    InstalleTablesCooc(std::make_unique<TablesCooc>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
