// The framework's records and queries:
// - the copy of a sentence's detections into the caller's records, for 3
//   detections of 2 proposals each on a display record made by hand (goal:
//   at most 20 µs);
// - the readings of a form by the word queries, on the compiled lexicon
//   (goal: at most 5 µs a form);
// - the share of words changed between two versions of a text of 1,000
//   words (goal: at most 5 ms).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorr.h"
#include "app/framework/ComparaisonLib.h"
#include "app/framework/LectureLib.h"
#include "app/framework/LibCorr.h"
#include "app/framework/PhraseLib.h"
#include "app/framework/RequetesMotsLib.h"
#include "app/shell/DemarrageMoteur.h"
#include "bench/PhrasesReference.h"
#include "tests/app/corrector/ChoixEssai.h"
#include "tests/app/corrector/ControleurEssai.h"

namespace {

void BM_CollecteDetections(benchmark::State& state)
{
    AffichageAChoix banc{"Il vient a la gare de la ville."};
    Affichage* a = banc.a;
    if (a == nullptr) {
        state.SkipWithError("pas d'affichage");
        return;
    }
    std::vector<sChoixMot*>& choix = banc.choix;
    MessageEssai erreur("Accord fautif.\r", 300, 2);
    MessageEssai alerte("Style lourd.\r", 301, 0);
    ChoixEssai c1(a, 1, 5, {{&erreur}, {&alerte}}, {1, 0});
    ChoixEssai c2(a, 2, 4, {{&erreur, &alerte}, {}}, {1, 0});
    ChoixEssai c3(a, 4, 7, {{&alerte}, {&erreur}}, {0, 1});
    choix[1] = &c1.choix;
    choix[2] = &c2.choix;
    choix[4] = &c3.choix;
    PhraseLib phrase;
    for (auto _ : state) {
        LibCorr::CollecteDetections(a, &phrase);
        benchmark::DoNotOptimize(phrase.detections);
    }
    state.counters["detections"] = phrase.nbEnregistrementsDetections;
    state.counters["objectif_us"] = 20;
    LibCorr::LibereDetections(&phrase);
}
BENCHMARK(BM_CollecteDetections)->Unit(benchmark::kMicrosecond);

void BM_AnalyseFormeLib(benchmark::State& state)
{
    if (!DemarreMoteur(phrases_reference::DossierDonnees()) || !InitialiseAnalexLib()) {
        state.SkipWithError("lexique compilé absent");
        return;
    }
    const std::vector<std::string> formes = {"mange", "chat", "maison", "rapidement", "grandes", "avons", "le", "été"};
    std::size_t i = 0;
    std::int64_t lectures = 0;
    for (auto _ : state) {
        const std::string& f = formes[i++ % formes.size()];
        LectureLib* l = nullptr;
        std::int32_t n = 0;
        AnalyseFormeLib(f.data(), static_cast<std::int32_t>(f.size()), l, n);
        lectures += n;
        benchmark::DoNotOptimize(l);
    }
    state.counters["lectures"] = static_cast<double>(lectures);
    state.counters["objectif_us"] = 5;
    DetruisRequetesMotsLib();
}
// The pool of the word queries keeps every reading: a bounded run.
BENCHMARK(BM_AnalyseFormeLib)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_CompareTextesLib(benchmark::State& state)
{
    const std::vector<std::string> mots = {"le",      "chat",    "dort", "sur", "la",      "table",  "de",
                                           "cuisine", "pendant", "que",  "les", "enfants", "jouent", "dehors"};
    std::string a;
    std::string b;
    for (int i = 0; i < 1000; ++i) {
        a += mots[static_cast<std::size_t>(i) % mots.size()] + " ";
        // One word in seven changed.
        b += (i % 7 == 3 ? std::string("chien") : mots[static_cast<std::size_t>(i) % mots.size()]) + " ";
    }
    const char* versionA[4] = {a.c_str(), nullptr, nullptr, nullptr};
    const char* versionB[4] = {b.c_str(), nullptr, nullptr, nullptr};
    ComparaisonLib r;
    for (auto _ : state) {
        LibCorr::CompareTextes(versionA, versionB, &r);
        benchmark::DoNotOptimize(r.change);
    }
    state.counters["change"] = r.change;
    state.counters["objectif_ms"] = 5;
}
BENCHMARK(BM_CompareTextesLib)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
