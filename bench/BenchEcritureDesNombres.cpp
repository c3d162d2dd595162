// The writing of numbers on fixture trees that raise nothing: a number
// apposed to a number in figures («page 12»-like, every test of the rule
// tried; goal: at most 1 µs) and an hour token with minutes in figures
// («10 h 30»; goal: at most 1 µs). Fixture readings; the rules' services
// installed.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/NoeudsAccordBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/regles/ReglesDeFonctions.h"

namespace {

using Regle = void (*)(const typCadreNoeud*, SArbre*, SArbre*, uint8_t);

// The rule on the link of function `fonction` from the governor (category
// and form given, at the root) to the dependant.
void Mesure(benchmark::State& state, Regle regle, uint16_t categorieG, const char* formeG, uint16_t categorieD,
            const char* formeD, uint16_t fonction)
{
    NoeudsAccordBanc banc;
    SArbre* g = banc.Noeud(categorieG, 0, 1, 1, formeG);
    SArbre* d = banc.Noeud(categorieD, 1, 1, 1, formeD);
    const typCadreNoeud haut{nullptr, g, 0, 0};
    const typCadreNoeud lien{&haut, d, fonction, 0};
    for (auto _ : state) {
        regle(&lien, g, d, 1);
        benchmark::ClobberMemory();
    }
}

void BM_NombreAppose(benchmark::State& state)
{
    Mesure(state, &VerifieNombreAppose, 71, "12", 71, "12", 41);
}
BENCHMARK(BM_NombreAppose);

void BM_EcritureHeure(benchmark::State& state)
{
    Mesure(state, &VerifieEcritureHeure, 90, "10 h", 71, "30", 161);
}
BENCHMARK(BM_EcritureHeure);

}  // namespace

BENCHMARK_MAIN();
