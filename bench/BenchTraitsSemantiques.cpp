// Semantic classes and the data of the diagnostic builders. Absolute goals
// (no peer does the same work): a class test through the table of ancestors
// <= 2 ns (the copy of a row, nine words, is measured beside it); the table is constant data, so it costs
// nothing at start-up; the data generators over every data file of the
// repository <= 2 s (the closure of the class hierarchy, and the tables and
// message catalogues of the libraries' donnees/ folders with the test
// fixtures).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/containers/PetitesTables.h"
#include "base/containers/TableAscendantsSemantiques.h"
#include "engine/rules/AscendantsSemantiques.h"

namespace {

// Pairs of codes spread over the whole range, so that no test is folded away.
struct Paires {
    uint16_t general[1024], classe[1024];
    Paires()
    {
        uint32_t x = 12345;
        for (int i = 0; i < 1024; ++i) {
            x = x * 1103515245u + 12345u;
            general[i] = static_cast<uint16_t>(1454 + (x >> 8) % 555);
            classe[i] = static_cast<uint16_t>(1454 + (x >> 20) % 555);
        }
    }
};

void BM_TestDeClasse(benchmark::State& state)
{
    static const Paires p;
    unsigned i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EstAscendantSemantique(p.general[i], p.classe[i]));
        i = (i + 1) & 1023;
    }
    state.counters["ns_objectif"] = 2;
}
BENCHMARK(BM_TestDeClasse);

void BM_CopieDesAscendants(benchmark::State& state)
{
    static const Paires p;
    EnsembleTraitsSemantiques e;
    unsigned i = 0;
    for (auto _ : state) {
        DonneAscendantsSemantiques(e, p.classe[i]);
        benchmark::DoNotOptimize(e);
        i = (i + 1) & 1023;
    }
}
BENCHMARK(BM_CopieDesAscendants);

#if defined(ELVORIN_GENERATEUR_DONNEES) && defined(ELVORIN_GENERATEUR_ASCENDANTS)
void BM_GenerateursSurToutesLesDonnees(benchmark::State& state)
{
    const std::string dossier = ELVORIN_DOSSIER_BANC_DONNEES;
    const std::string ascendants = std::string(ELVORIN_GENERATEUR_ASCENDANTS) + " " + ELVORIN_HIERARCHIE + " " +
                                   dossier + "/TableAscendantsSemantiques.cpp";
    const std::string donnees =
        std::string(ELVORIN_GENERATEUR_DONNEES) + " " + dossier + " banc " + ELVORIN_FICHIERS_DONNEES;
    for (auto _ : state) {
        if (std::system(ascendants.c_str()) != 0 || std::system(donnees.c_str()) != 0) {
            state.SkipWithError("a generator failed");
            break;
        }
    }
    state.counters["s_objectif"] = 2;
}
BENCHMARK(BM_GenerateursSurToutesLesDonnees)->Unit(benchmark::kMillisecond)->Iterations(5);
#endif

}  // namespace

BENCHMARK_MAIN();
