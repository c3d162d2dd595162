// The list of corrections with 5,000 rows: the rows appended sentence by
// sentence (three records each) then given to the table at once (goal 50 ms
// or less, counter "ms"), and the rows read again from their records with
// the array controller's new arrangement (goal 20 ms or less, counter
// "ms"). The records give a text and one to three proposals each, as the
// window's records would.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/Souligne.h"
#include "app/corrector/window/CorrectionDetectionsView.h"

namespace {

using Horloge = std::chrono::steady_clock;
constexpr int kNbDetections = 5000;

struct Records {
    std::vector<std::unique_ptr<Souligne>> soulignes;
    Records()
    {
        for (int i = 0; i < kNbDetections; ++i) {
            auto s = std::make_unique<SouligneLib>(3, nullptr, static_cast<std::int16_t>(i % 30000));
            s->MetsEfface(false);
            s->OublieModification();
            soulignes.push_back(std::move(s));
        }
        CorrectionDetectionsView::MetsLecteur([](const Souligne& s) {
            CorrectionDetectionsView::TexteDetection t;
            const int i = s.DonneIndex();
            t.texte = "détection " + std::to_string(i);
            for (int k = 0; k <= i % 3; ++k) t.propositions.push_back("proposition " + std::to_string(k));
            return t;
        });
    }
    ~Records() { CorrectionDetectionsView::MetsLecteur(nullptr); }
};

void Remplis(CorrectionDetectionsView& liste, const Records& r)
{
    std::vector<Souligne*> phrase;
    for (const auto& s : r.soulignes) {
        phrase.push_back(s.get());
        if (phrase.size() == 3) {
            liste.ajouteDetectionsDansListe(phrase, true, nullptr);
            phrase.clear();
        }
    }
    if (!phrase.empty()) liste.ajouteDetectionsDansListe(phrase, true, nullptr);
}

void BM_AjoutPuisRafraichissement(benchmark::State& etat)
{
    Records r;
    double total = 0;
    long n = 0;
    for (auto _ : etat) {
        CorrectionDetectionsView liste(plat::ui::Rect{0, 0, 570, 180});
        const auto debut = Horloge::now();
        Remplis(liste, r);
        liste.rafraichisListeDetections();
        total += std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
        ++n;
        benchmark::DoNotOptimize(liste.nombreRangeesArrangees());
    }
    etat.counters["ms"] = n > 0 ? total / static_cast<double>(n) : 0;
    etat.counters["rangees"] = kNbDetections;
}
BENCHMARK(BM_AjoutPuisRafraichissement)->Unit(benchmark::kMillisecond);

void BM_Actualisation(benchmark::State& etat)
{
    Records r;
    CorrectionDetectionsView liste(plat::ui::Rect{0, 0, 570, 180});
    Remplis(liste, r);
    liste.rafraichisListeDetections();
    double total = 0;
    long n = 0;
    int tour = 0;
    for (auto _ : etat) {
        // One record in ten changed since the last pass, one in a hundred
        // made again.
        for (int i = tour % 10; i < kNbDetections; i += 10) r.soulignes[i]->MetsNbDetectionsMultiples(tour % 3);
        for (int i = tour % 100; i < kNbDetections; i += 100) r.soulignes[i]->MarqueModifie();
        ++tour;
        const auto debut = Horloge::now();
        liste.actualiseListeDetections();
        total += std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
        ++n;
        benchmark::DoNotOptimize(liste.nombreRangeesArrangees());
    }
    etat.counters["ms"] = n > 0 ? total / static_cast<double>(n) : 0;
    etat.counters["rangees"] = liste.nombreRangeesArrangees();
}
BENCHMARK(BM_Actualisation)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
