// The controller's hand-out of sentence cells, and whole texts analysed by
// the pool of workers: cells, lexical stage and parse (the rules of the
// program) on the sentences of the French Debian Reference.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorr.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "bench/PhrasesMoteur.h"
#include "engine/words/CellulePhrase.h"
#include "platform/sys/Processeurs.h"

namespace {

// A controller whose cells are the given sentences, already cut into tokens.
std::unique_ptr<CtrlCorr> Controleur(const std::vector<std::string>& phrases)
{
    auto ctrl = std::make_unique<CtrlCorr>();
    ctrl->NouvelleListeDelimiteurs();
    const CellulePhrase* precedente = nullptr;
    std::int32_t debut = 0;
    for (const std::string& p : phrases) {
        auto* c = new CellulePhrase(p.c_str(), debut, precedente, 1, 0, false, ctrl.get());
        c->DecoupeEnJetons();
        ctrl->AjoutePhrase(c);
        precedente = c;
        debut += static_cast<std::int32_t>(p.size()) + 1;
    }
    ctrl->RecommenceDistribution();
    return ctrl;
}

// The hand-out alone: every cell of a 10,000-sentence text handed out once.
void BM_DistributionParPhrase(benchmark::State& etat)
{
    std::vector<std::string> phrases(10000, "Le chat dort.");
    auto ctrl = Controleur(phrases);
    std::int64_t n = 0;
    for (auto _ : etat) {
        CellulePhrase* c = nullptr;
        IterListe curseur(nullptr);
        if (!ctrl->DonneProchainePhrase(&c, &curseur)) {
            ctrl->RecommenceDistribution();
            continue;
        }
        benchmark::DoNotOptimize(c);
        ++n;
    }
    etat.SetItemsProcessed(n);
}
BENCHMARK(BM_DistributionParPhrase);

// Sentences per second of the pool on the same text with 1 and 8 workers.
void BM_TexteParLesTravailleurs(benchmark::State& etat)
{
    const phrases_moteur::Phrases& texte = phrases_moteur::DonnePhrases();
    if (!texte.erreur.empty()) {
        etat.SkipWithError(texte.erreur.c_str());
        return;
    }
    const auto nbTravailleurs = static_cast<int>(etat.range(0));
    plat::MetsNbProcesseursEssai(nbTravailleurs);
    CreeTravailleurs();
    std::int64_t phrases = 0;
    double secondes = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        auto ctrl = Controleur(texte.phrases);
        etat.ResumeTiming();
        const auto debut = std::chrono::steady_clock::now();
        // The pool is handed back before AnalyseTout returns: the controller
        // may go at once.
        AnalyseTout(ctrl.get());
        secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        phrases += static_cast<std::int64_t>(texte.phrases.size());
        etat.PauseTiming();
        ctrl.reset();
        etat.ResumeTiming();
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
    etat.counters["phrases_par_s"] = secondes > 0 ? static_cast<double>(phrases) / secondes : 0;
    etat.counters["travailleurs"] = nbTravailleurs;
}
BENCHMARK(BM_TexteParLesTravailleurs)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
