// The messages of a word's detections, with the heap allocations counted.
// Goals: a message naming two words expanded <= 1 us; the messages of a
// word with three detections <= 2 us; the validity and mask questions
// <= 20 ns each; only the caller's pool allocates.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/containers/Tas.h"
#include "base/text/TamponMemoire.h"
#include "bench/CompteurAllocations.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/diagnostics/MessagesDetections.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/contexte/typContexte.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Meant to run once the timed loop is over. The average takes in every allocation made since avant
// was read, so each caller reads avant after its fixture and pool are built, which leaves the
// set-up out. With 1,000 iterations and 50 new allocations it reports 0.05 per call.
void Compte(benchmark::State& state, uint64_t avant, double objectifNs)
{
    const double n = static_cast<double>(state.iterations());
    state.counters["ns_objectif"] = objectifNs;
    state.counters["allocations_par_appel"] = static_cast<double>(compteur_allocations::Nombre() - avant) / n;
}

// The word is placed in tas and nobody deletes it, so tas must outlive every use of the pointer.
// The form's length is counted in bytes. Fige comes last, once category, gender, number and form
// codes are set.
Mot* Nominal(Tas& tas, LexieEssaiMot& lexie, const char* forme)
{
    Mot* m = new (&tas) Mot_AvecMorpho();
    m->Initialise(0, 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0, &lexie);
    m->MetsCategorie(45);
    m->MetsGenreCourant(1);
    m->MetsNombreCourant(1);
    m->MetsCodesForme(0, 1);
    m->Fige();
    return m;
}

// «Le nom chat ne s'accorde pas avec l'adjectif noir.»
void Signale(Mot* m, Mot* autre, uint16_t type, uint8_t gravite, uint16_t numero)
{
    // The first reference is the constant for the word that carries the detection, the second a
    // real pointer to the other word, so each message has two words to expand. The context lives
    // on this stack frame only.
    typContexte c;
    c.AjouteMot(kReferenceMotDetection, 0x8C);
    c.AjouteTexte(" ne s'accorde pas avec ");
    c.AjouteMot(autre, 0xCC);
    c.AjouteTexte(".");
    m->SignaleDetection(type, gravite, numero, &c, 200, 0, 1, 0);
}

// Member order matters: lexie is built with the address of tas and is given analex, so both are
// declared before it and destroyed after it. The two words share the one lexie.
struct Fixture {
    Fixture()
    {
        InstalleDiagnosticsMot();
        lexie.MetsAnalex(&analex);
        mot = Nominal(tas, lexie, "chat");
        autre = Nominal(tas, lexie, "noir");
    }
    Tas tas{1 << 20, 1 << 20};
    AnalexEssaiMot analex;
    LexieEssaiMot lexie{&tas, 45};
    Mot* mot = nullptr;
    Mot* autre = nullptr;
};

// The detection is recorded once, off the loop, so only the composing of the message is timed.
void BM_DevelopeMessageDeuxReferences(benchmark::State& state)
{
    Fixture f;
    Signale(f.mot, f.autre, 300, 2, 400);
    Tas pool(1 << 16, 1 << 16);
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.mot->DonneMessagesDetections(&pool));
        // Empties the pool on each turn so that messages do not pile up over the iterations. Its
        // cost is part of the measured time.
        pool.Vide();
    }
    Compte(state, avant, 1000);
}
BENCHMARK(BM_DevelopeMessageDeuxReferences);

// Same loop as the single-message case, but the word carries three detections of different types
// and gravities, all composed by one call.
void BM_MotATroisDetections(benchmark::State& state)
{
    Fixture f;
    Signale(f.mot, f.autre, 300, 2, 400);
    Signale(f.mot, f.autre, 301, 0, 401);
    Signale(f.mot, f.autre, 302, 1, 14);
    Tas pool(1 << 16, 1 << 16);
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.mot->DonneMessagesDetections(&pool));
        pool.Vide();
    }
    Compte(state, avant, 2000);
}
BENCHMARK(BM_MotATroisDetections);

void BM_DetectionEstValide(benchmark::State& state)
{
    Fixture f;
    // Replaces the gender 1 that Nominal gave the word.
    f.mot->MetsGenreCourant(3);
    const uint64_t avant = compteur_allocations::Nombre();
    uint16_t type = 37;
    for (auto _ : state) {
        // Hides the value from the optimiser, which could otherwise treat 37 as a constant and
        // simplify the call.
        benchmark::DoNotOptimize(type);
        benchmark::DoNotOptimize(f.mot->DetectionEstValide(type, 1));
    }
    Compte(state, avant, 20);
}
BENCHMARK(BM_DetectionEstValide);

void BM_ADrapeauDetectionPour(benchmark::State& state)
{
    Fixture f;
    Signale(f.mot, f.autre, 21, 2, 117);
    // The masks are computed once before the loop, from the detection just recorded, so the loop
    // times the question alone. The type asked for, 41, is not the recorded one, 21.
    f.mot->CalculeDrapeauxDetection();
    const uint64_t avant = compteur_allocations::Nombre();
    uint16_t type = 41;
    for (auto _ : state) {
        benchmark::DoNotOptimize(type);
        benchmark::DoNotOptimize(f.mot->ADrapeauDetectionPour(type));
    }
    Compte(state, avant, 20);
}
BENCHMARK(BM_ADrapeauDetectionPour);

// Two detections stay on the word throughout, so each pass computes the masks from the same input.
void BM_CalculeDrapeauxDetection(benchmark::State& state)
{
    Fixture f;
    Signale(f.mot, f.autre, 21, 2, 117);
    Signale(f.mot, f.autre, 6, 0, 118);
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) f.mot->CalculeDrapeauxDetection();
    Compte(state, avant, 20);
}
BENCHMARK(BM_CalculeDrapeauxDetection);

}  // namespace

BENCHMARK_MAIN();
