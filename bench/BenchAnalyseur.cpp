// The whole analysis of a sentence (lexical stage, parse with the analyser's
// own small rule table, choice of the analysis) over the sentences of the
// French Debian Reference of at most 40 tokens, on the lexicon the build
// compiled ($ELVORIN_DATA, else the data folder beside the bench folder).
// Goals: median at most 300 µs and 99th percentile at most 5 ms for one
// sentence; 8 analysers on 8 threads at least 6 times the sentences a second
// of one. Without the text (installed by scripts/test) or the lexicon the run
// is skipped.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "bench/CellulesReference.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/parse/Analyseur.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"

namespace {

using cellules_reference::DonneBanc;

// Sentences analysed by one analyser from `premiere`, every `pas`, for
// `duree`; each duration is appended to `durees` when given.
std::size_t Analyse(Analyseur& a, std::size_t premiere, std::size_t pas, std::chrono::milliseconds duree,
                    std::vector<double>* durees)
{
    cellules_reference::Banc& banc = DonneBanc();
    const auto fin = std::chrono::steady_clock::now() + duree;
    std::size_t n = 0;
    for (std::size_t i = premiere; std::chrono::steady_clock::now() < fin; i = (i + pas) % banc.cellules.size()) {
        const auto debut = std::chrono::steady_clock::now();
        a.CorrigePhrase(nullptr, banc.cellules[i].get(), IterListe(nullptr));
        a.TerminePhrase();
        if (durees != nullptr)
            durees->push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count());
        ++n;
    }
    return n;
}

void BM_AnalysePhrase(benchmark::State& etat)
{
    cellules_reference::Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    Analyseur a;
    a.Initialise();
    std::vector<double> durees;
    std::size_t i = 0;
    for (auto _ : etat) {
        CellulePhrase* c = banc.cellules[i].get();
        const auto debut = std::chrono::steady_clock::now();
        a.CorrigePhrase(nullptr, c, IterListe(nullptr));
        a.TerminePhrase();
        durees.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count());
        if (++i == banc.cellules.size()) i = 0;
    }
    std::sort(durees.begin(), durees.end());
    if (!durees.empty()) {
        etat.counters["median_us"] = durees[durees.size() / 2];
        etat.counters["p99_us"] = durees[std::min(durees.size() - 1, durees.size() * 99 / 100)];
    }
    etat.counters["phrases"] = static_cast<double>(banc.cellules.size());
}
BENCHMARK(BM_AnalysePhrase)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// Sentences a second of 8 analysers on 8 threads against one.
void BM_HuitAnalyseurs(benchmark::State& etat)
{
    cellules_reference::Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    constexpr auto kDuree = std::chrono::milliseconds(1500);
    double ratio = 0;
    for (auto _ : etat) {
        Analyseur seul;
        seul.Initialise();
        const std::size_t un = Analyse(seul, 0, 1, kDuree, nullptr);
        std::atomic<std::size_t> total{0};
        std::vector<std::thread> fils;
        for (std::size_t t = 0; t < 8; ++t)
            fils.emplace_back([&, t] {
                Analyseur a;
                a.Initialise();
                total += Analyse(a, t, 8, kDuree, nullptr);
            });
        for (std::thread& f : fils) f.join();
        ratio = un == 0 ? 0 : static_cast<double>(total.load()) / static_cast<double>(un);
    }
    etat.counters["huit_sur_un"] = ratio;
}
BENCHMARK(BM_HuitAnalyseurs)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
