// The statistics of the corrector's text: 400 sentences of the French
// Debian Reference shown through the recording window. The statistics of
// one shown sentence (goal: median at most 20 us), against its peer in the
// same run, the word frequencies of the sentence alone; the recomputation
// of every statistic after a settings change (goal: at most 20 ms); the
// repetition thread's whole walk, from its start to its result on the main
// thread (goal: at most 200 ms). Counters "mediane_us" and "p99_us".

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/sStats.h"
#include "base/containers/IterListe.h"
#include "base/containers/ListeD.h"
#include "bench/CorrecteurBanc.h"
#include "connectors/core/TexteurPlugin.h"
#include "platform/runloop/Boucle.h"
#include "tests/app/corrector/FenCorrecteurEnregistreuse.h"

namespace {

using namespace correcteur_banc;

using Horloge = std::chrono::steady_clock;

// A corrector over the whole text, every sentence shown and its
// repetitions counted.
struct Correcteur : CorrecteurOuvert {
    bool Ouvre(benchmark::State& etat) { return CorrecteurOuvert::Ouvre(etat) && AttendsRepetitions(); }
    bool AttendsRepetitions()
    {
        return plat::Boucle::Courante().TourneJusqua([this] { return !ctrl->StatsRepetitionsEnCours(); },
                                                     std::chrono::minutes(1));
    }
};

// Every shown sentence with a cursor standing on it.
std::vector<std::pair<Affichage*, IterListe>> Phrases(CtrlCorrecteur* ctrl)
{
    std::vector<std::pair<Affichage*, IterListe>> phrases;
    IterListe it(ctrl->mesAffichages);
    void* v = nullptr;
    while (it.Suivant(&v) && v != nullptr) phrases.emplace_back(static_cast<Affichage*>(v), it);
    return phrases;
}

void BM_CompteStatistiquesPhrase(benchmark::State& etat)
{
    Correcteur c;
    if (!c.Ouvre(etat)) return;
    const auto phrases = Phrases(c.ctrl);
    std::vector<double> durees;
    std::size_t i = 0;
    for (auto _ : etat) {
        auto& [a, curseur] = phrases[i++ % phrases.size()];
        sStats s;
        const auto t0 = Horloge::now();
        a->CompteStatistiquesPhrase(s, curseur, true);
        durees.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - t0).count());
        benchmark::DoNotOptimize(s.nbMots);
    }
    etat.counters["phrases"] = static_cast<double>(phrases.size());
    NoteDurees(etat, durees);
}
BENCHMARK(BM_CompteStatistiquesPhrase)->Iterations(4000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The peer: the word frequencies of the same sentences alone.
void BM_CompteMotsPourStats(benchmark::State& etat)
{
    Correcteur c;
    if (!c.Ouvre(etat)) return;
    const auto phrases = Phrases(c.ctrl);
    std::vector<double> durees;
    std::size_t i = 0;
    for (auto _ : etat) {
        Affichage* a = phrases[i++ % phrases.size()].first;
        sStats s;
        const auto t0 = Horloge::now();
        a->CompteMotsPourStats(s.freqMots, s.freqEtymo);
        durees.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - t0).count());
        benchmark::DoNotOptimize(s.freqMots.DonneNbElements());
    }
    NoteDurees(etat, durees);
}
BENCHMARK(BM_CompteMotsPourStats)->Iterations(4000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RecalculeStatistiques(benchmark::State& etat)
{
    Correcteur c;
    if (!c.Ouvre(etat)) return;
    std::vector<double> durees;
    for (auto _ : etat) {
        const auto t0 = Horloge::now();
        c.ctrl->RecalculeStatistiques(false);
        durees.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - t0).count());
    }
    NoteDurees(etat, durees);
}
BENCHMARK(BM_RecalculeStatistiques)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FilRepetitions(benchmark::State& etat)
{
    Correcteur c;
    if (!c.Ouvre(etat)) return;
    std::vector<double> durees;
    for (auto _ : etat) {
        const auto t0 = Horloge::now();
        c.ctrl->LanceStatsRepetitions();
        if (!c.AttendsRepetitions()) {
            etat.SkipWithError("the repetitions were not counted");
            break;
        }
        durees.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - t0).count());
    }
    etat.counters["repetitions"] = c.ctrl->mesStats.tabOccurPrisme[sStats::kPrismeRepetitions];
    NoteDurees(etat, durees);
}
BENCHMARK(BM_FilRepetitions)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
