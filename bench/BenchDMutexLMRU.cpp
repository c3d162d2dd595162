// Read access to DMutexLMRU from 8 threads at once, against
// std::shared_mutex; prints the ratio of their times per access.

#include "base/threads/DMutexLMRU.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <shared_mutex>
#include <string>

namespace {

bdx::DMutexLMRU gLMRU;
std::shared_mutex gPartage;
long gValeur = 42;  // the data read under the lock

void BM_DMutexLMRU_Lecteurs(benchmark::State& state) {
  for (auto _ : state) {
    gLMRU.VerrouilleLecteur();
    benchmark::DoNotOptimize(gValeur);
    gLMRU.DeverrouilleLecteur();
  }
}
BENCHMARK(BM_DMutexLMRU_Lecteurs)->Threads(8)->UseRealTime();

void BM_SharedMutex_Lecteurs(benchmark::State& state) {
  for (auto _ : state) {
    gPartage.lock_shared();
    benchmark::DoNotOptimize(gValeur);
    gPartage.unlock_shared();
  }
}
BENCHMARK(BM_SharedMutex_Lecteurs)->Threads(8)->UseRealTime();

// Keeps the time per access of each benchmark for the ratio.
class Rapporteur : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Iteration) temps[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
  std::map<std::string, double> temps;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Rapporteur rapporteur;
  benchmark::RunSpecifiedBenchmarks(&rapporteur);
  benchmark::Shutdown();
  double lmru = 0, partage = 0;
  for (const auto& [nom, t] : rapporteur.temps) {
    if (nom.rfind("BM_DMutexLMRU_Lecteurs", 0) == 0) lmru = t;
    if (nom.rfind("BM_SharedMutex_Lecteurs", 0) == 0) partage = t;
  }
  if (lmru > 0 && partage > 0)
    std::printf("\nread access, 8 threads: DMutexLMRU %.1f ns, std::shared_mutex %.1f ns, "
                "ratio DMutexLMRU / shared_mutex = %.2f\n",
                lmru, partage, lmru / partage);
  return 0;
}
