// Read access to DMutexLMRU from 8 threads at once, against
// std::shared_mutex; prints the ratio of their times per access.

#include "base/threads/DMutexLMRU.h"
#include "bench/RapportRatio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <shared_mutex>
#include <string>

namespace {

// Two benchmarks run the same loop, lock for reading, read one shared value, unlock, on one lock
// each; main runs both through a reporter that keeps their times, then divides one by the other.
bdx::DMutexLMRU gLMRU;
std::shared_mutex gPartage;
long gValeur = 42;  // the data read under the lock

void BM_DMutexLMRU_Lecteurs(benchmark::State& state)
{
    for (auto _ : state) {
        gLMRU.VerrouilleLecteur();
        benchmark::DoNotOptimize(gValeur);
        gLMRU.DeverrouilleLecteur();
    }
}
// Wall-clock time also counts what a thread spends asleep waiting for the lock, which its CPU time
// would leave out.
BENCHMARK(BM_DMutexLMRU_Lecteurs)->Threads(8)->UseRealTime();

void BM_SharedMutex_Lecteurs(benchmark::State& state)
{
    for (auto _ : state) {
        gPartage.lock_shared();
        benchmark::DoNotOptimize(gValeur);
        gPartage.unlock_shared();
    }
}
BENCHMARK(BM_SharedMutex_Lecteurs)->Threads(8)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows from argv, so whatever remains is a
    // mistake and ends the run with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    rapport_ratio::RapporteurTemps rapporteur;
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    benchmark::Shutdown();
    // The text must match the benchmark function's name; a time not found, as when a filter left
    // that benchmark out, becomes 0.
    const double lmru = rapporteur.TempsFonction("BM_DMutexLMRU_Lecteurs").value_or(0);
    const double partage = rapporteur.TempsFonction("BM_SharedMutex_Lecteurs").value_or(0);
    // Both times are needed: a 0 on either side drops the summary line and avoids a division by
    // zero.
    if (lmru > 0 && partage > 0)
        std::printf(
            "\nread access, 8 threads: DMutexLMRU %.1f ns, std::shared_mutex %.1f ns, "
            "ratio DMutexLMRU / shared_mutex = %.2f\n",
            lmru, partage, lmru / partage);
    return 0;
}
