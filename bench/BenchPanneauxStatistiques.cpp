// The statistics panels of the corrector window over 400 sentences of the
// French Debian Reference shown through the recording window: one refresh
// of each panel (goal: at most 30 ms, counter "ms"), the controller's share
// of it (counter "ctrl_ms", the record alone filled), and the page calls of
// one refresh of the errors and categories panels on the headless engine
// (goal: at most 5 ms, counter "pages_ms").

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/StatistiquesCategoriesView.h"
#include "app/corrector/window/StatistiquesContenuView.h"
#include "app/corrector/window/StatistiquesErreursView.h"
#include "app/corrector/window/StatistiquesEtymologieView.h"
#include "app/corrector/window/StatistiquesMotsRecurrentsView.h"
#include "app/corrector/window/StatistiquesPerformancesView.h"
#include "app/corrector/window/StatistiquesTempsView.h"
#include "bench/CorrecteurBanc.h"
#include "connectors/core/TexteurPlugin.h"
#include "controls/QCWebView.h"

namespace {

using namespace correcteur_banc;
using Horloge = std::chrono::steady_clock;

double Ms(Horloge::time_point debut)
{
    // The double representation keeps the fraction, so a pass of 250 µs counts as 0.25 and not as
    // 0.
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
}

// The panel refreshed at each pass; `remplis` fills the controller's record
// alone, `pages` (when given) makes the page calls alone.
template <class T>
void Mesure(benchmark::State& etat, const std::function<void(T&)>& prepare,
            const std::function<void(CtrlCorrecteur&)>& remplis, const std::function<void(T&)>& pages = {})
{
    CorrecteurOuvert c;
    // When opening fails the function ends here, before a panel exists and with no counter set.
    if (!c.Ouvre(etat)) return;
    T panneau(plat::ui::Rect{0, 0, 200, 470});
    // The controller is given before awakeFromNib, and `prepare` comes last, on a panel already
    // set up. All of this happens once, outside the timed loop.
    panneau.setCtrlCorrecteur(c.ctrl);
    panneau.awakeFromNib();
    if (prepare) prepare(panneau);
    // The sums are local, so each run the library makes while choosing its iteration count starts
    // again from zero.
    double total = 0, controleur = 0, appels = 0;
    long n = 0;
    // The library's time per pass spans the refresh, the separate fill and the page calls
    // together. Compare the goals with the counters: passes of 4, 1 and 2 ms give "ms" 4,
    // "ctrl_ms" 1 and "pages_ms" 2, but about 7 ms of library time.
    for (auto _ : etat) {
        auto debut = Horloge::now();
        panneau.rafraichirAffichage();
        total += Ms(debut);
        debut = Horloge::now();
        // Called without a test, unlike `prepare` and `pages`: an empty function here would throw
        // std::bad_function_call.
        remplis(*c.ctrl);
        controleur += Ms(debut);
        if (pages) {
            debut = Horloge::now();
            pages(panneau);
            appels += Ms(debut);
        }
        ++n;
    }
    etat.counters["ms"] = n > 0 ? total / static_cast<double>(n) : 0;
    etat.counters["ctrl_ms"] = n > 0 ? controleur / static_cast<double>(n) : 0;
    // Left unset without `pages`, so that a missing measurement does not show as 0.
    if (pages) etat.counters["pages_ms"] = n > 0 ? appels / static_cast<double>(n) : 0;
}

void BM_Contenu(benchmark::State& etat)
{
    // The panel type must be written out, since T cannot be deduced from a lambda passed as a
    // std::function. The empty braces make an empty `prepare`, which is skipped.
    Mesure<StatistiquesContenuView>(etat, {}, [](CtrlCorrecteur& c) {
        sStatsContenu s;
        c.DonneStatsContenu(s);
        benchmark::DoNotOptimize(s.nbMots);
    });
}
BENCHMARK(BM_Contenu)->Unit(benchmark::kMicrosecond);

void BM_Performances(benchmark::State& etat)
{
    Mesure<StatistiquesPerformancesView>(etat, {}, [](CtrlCorrecteur& c) {
        sStatsPerformances s;
        c.DonneStatsPerformances(s);
        benchmark::DoNotOptimize(s.niveau);
    });
}
BENCHMARK(BM_Performances)->Unit(benchmark::kMicrosecond);

void BM_Erreurs(benchmark::State& etat)
{
    Mesure<StatistiquesErreursView>(
        etat,
        [](StatistiquesErreursView& v) {
            // Both page views are reported as loaded by hand before the distribution is chosen,
            // ahead of the first timed refresh.
            v.pageChargee(*v.wvPrincipal(), true);
            v.pageChargee(*v.wvSecondaire(), true);
            v.affichePrismeRepartition(73);
        },
        [](CtrlCorrecteur& c) {
            // The vectors are new at each pass, so "ctrl_ms" includes their allocations. The value
            // 73 matches the one given to the panel, which keeps the fill and the refresh on the
            // same distribution.
            std::vector<sStatsInfoErreur> a, b;
            c.DonneRepartitionPrincipale(73, a);
            c.DonneRepartitionSecondaire(73, b);
            benchmark::DoNotOptimize(a.size() + b.size());
        },
        [](StatistiquesErreursView& v) { v.rafraichirWebViews(); });
}
BENCHMARK(BM_Erreurs)->Unit(benchmark::kMicrosecond);

void BM_Categories(benchmark::State& etat)
{
    // The load report is given once in `prepare`, so its cost stays out of "ms".
    Mesure<StatistiquesCategoriesView>(
        etat, [](StatistiquesCategoriesView& v) { v.pageChargee(true); },
        [](CtrlCorrecteur& c) {
            sStatsTarte t;
            c.DonneStatsCategories(t, false);
            benchmark::DoNotOptimize(t.total);
        });
}
BENCHMARK(BM_Categories)->Unit(benchmark::kMicrosecond);

void BM_Temps(benchmark::State& etat)
{
    Mesure<StatistiquesTempsView>(
        etat, [](StatistiquesTempsView& v) { v.pageChargee(true); },
        [](CtrlCorrecteur& c) {
            // A fresh record at each pass keeps one fill from starting on the results of the last.
            sStatsTarte t;
            c.DonneStatsTemps(t);
            benchmark::DoNotOptimize(t.total);
        });
}
BENCHMARK(BM_Temps)->Unit(benchmark::kMicrosecond);

void BM_Etymologie(benchmark::State& etat)
{
    Mesure<StatistiquesEtymologieView>(etat, {}, [](CtrlCorrecteur& c) {
        sStatsEtymologie e;
        c.DonneStatsEtymologie(e, 0);
        // Reading the size after the fill gives the optimizer a result it has to keep.
        benchmark::DoNotOptimize(e.parLangue.size());
    });
}
BENCHMARK(BM_Etymologie)->Unit(benchmark::kMicrosecond);

void BM_MotsRecurrents(benchmark::State& etat)
{
    Mesure<StatistiquesMotsRecurrentsView>(etat, {}, [](CtrlCorrecteur& c) {
        // The list starts empty at each pass, so its growth is part of the controller's time.
        std::vector<sFrequenceMot> mots;
        c.DonneFrequencesMots(mots);
        benchmark::DoNotOptimize(mots.size());
    });
}
BENCHMARK(BM_MotsRecurrents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
