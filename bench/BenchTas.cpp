// Arena allocation against malloc/free on the same pattern: a burst of small
// objects of mixed sizes, all released together, as the analyser does once
// per sentence. Prints the speed ratio of the arena over malloc/free.

#include "base/containers/Tas.h"
#include "bench/RapportRatio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kNbObjets = 4096;

const std::vector<uint32_t>& Tailles()
{
    static const std::vector<uint32_t> tailles = [] {
        std::mt19937 alea(2024);
        std::vector<uint32_t> t(kNbObjets);
        for (auto& x : t) x = 8 + alea() % 89;  // 8 to 96 bytes:  // list cells, string copies, token records
        return t;
    }();
    return tailles;
}

void BM_Tas(benchmark::State& state)
{
    const auto& tailles = Tailles();
    std::vector<void*> pointeurs(kNbObjets);
    Tas tas(8192, 8192);
    tas.PoseMarque();
    for (auto _ : state) {
        for (int i = 0; i < kNbObjets; ++i) {
            void* p = tas.Alloue(tailles[i]);
            *static_cast<void**>(p) = &pointeurs;  // as a list cell gets its value
            pointeurs[i] = p;
        }
        benchmark::DoNotOptimize(pointeurs.data());
        benchmark::ClobberMemory();
        tas.RetourneALaMarque();
    }
    state.SetItemsProcessed(state.iterations() * kNbObjets);
}
BENCHMARK(BM_Tas);

void BM_MallocFree(benchmark::State& state)
{
    const auto& tailles = Tailles();
    std::vector<void*> pointeurs(kNbObjets);
    for (auto _ : state) {
        for (int i = 0; i < kNbObjets; ++i) {
            void* p = std::malloc(tailles[i] < 8 ? 8 : tailles[i]);
            *static_cast<void**>(p) = &pointeurs;
            pointeurs[i] = p;
        }
        benchmark::DoNotOptimize(pointeurs.data());
        benchmark::ClobberMemory();
        for (void* p : pointeurs) std::free(p);
    }
    state.SetItemsProcessed(state.iterations() * kNbObjets);
}
BENCHMARK(BM_MallocFree);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto ratio =
        rapport_ratio::Ratio(rapporteur.TempsFonction("BM_MallocFree"), rapporteur.TempsFonction("BM_Tas"));
    if (ratio) std::printf("Tas is %.1fx faster than malloc/free (goal: 10x)\n", *ratio);
    return 0;
}
