// The patch applier's costs: applying a patch to a 20 MB file in memory
// (the BSDIFF40 reader with libbz2; the peer of the goal, Debian's bspatch
// at ≤ 1.1×, is not installed on the build machine, see docs/limits.md, so
// the counter "Mo/s" is the only figure), and the digests the applier and
// the updater check, MD5 and SHA-256 of 100 MB (goal ≥ 400 MB/s each,
// counter "Mo/s").

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "tests/tools/rustines/EcrivainBsdiff.h"
#include "tools/rustines/Bsdiff40.h"
#include "tools/rustines/Empreintes.h"

namespace {

std::vector<std::uint8_t> Octets(std::size_t taille, std::uint32_t graine)
{
    std::mt19937 hasard(graine);
    std::vector<std::uint8_t> o(taille);
    for (auto& x : o) x = static_cast<std::uint8_t>(hasard() % 64);
    return o;
}

void BM_AppliqueRustine20Mo(benchmark::State& etat)
{
    const std::vector<std::uint8_t> ancien = Octets(20u << 20, 1);
    std::vector<std::uint8_t> nouveau = ancien;
    // A release's changes: a byte in every 4 KB changed, 1 MB appended.
    for (std::size_t i = 0; i < nouveau.size(); i += 4096) nouveau[i] ^= 0x11;
    const std::vector<std::uint8_t> fin = Octets(1u << 20, 2);
    nouveau.insert(nouveau.end(), fin.begin(), fin.end());
    const std::vector<std::uint8_t> rustine = essai::FaisRustine(ancien, nouveau);
    std::vector<std::uint8_t> obtenu;
    std::string cause;
    for (auto _ : etat) {
        if (!outils::AppliqueBsdiff40(ancien, rustine, obtenu, cause)) etat.SkipWithError("rustine refusée");
        benchmark::DoNotOptimize(obtenu.data());
    }
    etat.counters["Mo/s"] =
        benchmark::Counter(static_cast<double>(nouveau.size()) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AppliqueRustine20Mo)->Unit(benchmark::kMillisecond);

void BM_Empreinte100Mo(benchmark::State& etat)
{
    const auto sorte = static_cast<outils::SorteEmpreinte>(etat.range(0));
    const std::vector<std::uint8_t> octets = Octets(100u * 1000 * 1000, 3);
    for (auto _ : etat) benchmark::DoNotOptimize(outils::EmpreinteOctets(sorte, octets));
    etat.counters["Mo/s"] =
        benchmark::Counter(static_cast<double>(octets.size()) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Empreinte100Mo)
    ->Arg(static_cast<int>(outils::SorteEmpreinte::kMD5))
    ->Arg(static_cast<int>(outils::SorteEmpreinte::kSHA256))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
