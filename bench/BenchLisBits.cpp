// Throughput of LisBits over a stream of fields of mixed widths (1 to 32
// bits), against a reader that takes the bits one by one. Prints the
// throughput in Mbit/s (goal: at least 100) and the ratio to that peer.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/RapportRatio.h"
#include "engine/lexicon/LectureBits.h"

namespace {

constexpr size_t kOctets = 1 << 20;

struct Flux {
    std::vector<unsigned char> octets;
    std::vector<int> largeurs;  // field widths, in reading order
    long totalBits = 0;
};

const Flux& LeFlux()
{
    static const Flux flux = [] {
        Flux f;
        std::mt19937 alea(11);
        f.octets.resize(kOctets + kMargeLisBits);
        for (size_t i = 0; i < kOctets; ++i) f.octets[i] = static_cast<unsigned char>(alea());
        while (f.totalBits < static_cast<long>(kOctets) * 8 - 64) {
            int largeur = 1 + static_cast<int>(alea() % 32);
            f.largeurs.push_back(largeur);
            f.totalBits += largeur;
        }
        return f;
    }();
    return flux;
}

void BM_LisBits(benchmark::State& state)
{
    const Flux& flux = LeFlux();
    for (auto _ : state) {
        int position = 0;
        unsigned somme = 0;
        for (int largeur : flux.largeurs) somme += LisBits(flux.octets.data(), &position, largeur);
        benchmark::DoNotOptimize(somme);
    }
    state.counters["Mbit_par_s"] =
        benchmark::Counter(static_cast<double>(flux.totalBits) * static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LisBits);

// The peer: one bit at a time from the bytes.
void BM_BitsUnParUn(benchmark::State& state)
{
    const Flux& flux = LeFlux();
    for (auto _ : state) {
        long position = 0;
        unsigned somme = 0;
        for (int largeur : flux.largeurs) {
            unsigned v = 0;
            for (int i = 0; i < largeur; ++i, ++position) {
                v = (v << 1) | ((flux.octets[static_cast<size_t>(position >> 3)] >> (7 - (position & 7))) & 1u);
            }
            somme += v;
        }
        benchmark::DoNotOptimize(somme);
    }
    state.counters["Mbit_par_s"] =
        benchmark::Counter(static_cast<double>(flux.totalBits) * static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BitsUnParUn);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto lis = rapporteur.TempsFonction("BM_LisBits");  // nanoseconds per iteration
    if (lis && *lis > 0) {
        std::printf("LisBits reads %.0f Mbit/s (goal: at least 100 Mbit/s)\n",
                    static_cast<double>(LeFlux().totalBits) / (*lis * 1e-9) / 1e6);
        if (auto r = rapport_ratio::Ratio(rapporteur.TempsFonction("BM_BitsUnParUn"), lis)) {
            std::printf("LisBits is %.1fx faster than reading the bits one by one\n", *r);
        }
    }
    return 0;
}
