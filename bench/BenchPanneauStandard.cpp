// The standard details panel of "Catégories" (217), the largest subtree of
// settings rows: building it (goal 10 ms or less, counter "ms"), and
// refreshing the counts of every row (goal 1 ms or less, counter "ms").

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/LignePrisme.h"
#include "app/corrector/window/PanneauDetailsStandard.h"
#include "settings/PrefsEnMemoire.h"

namespace {

using Horloge = std::chrono::steady_clock;
constexpr std::uint16_t kCategories = 217;

// The destructor body runs before the members are destroyed, so the global preferences pointer is
// cleared while prefs still exists. Declare it before the panel, which receives ctrl by address
// and must go first.
struct Installation {
    PrefsEnMemoire prefs;
    CtrlCorrecteur ctrl;
    Installation()
    {
        Prefs::MetsInstance(&prefs);
        // The counts cycle from 0 to 16: index 16 gets 16, index 17 gets 0 and index 331 gets 8.
        for (int p = 0; p < 332; ++p) ctrl.mesStats.tabOccurPrisme[p] = p % 17;
    }
    ~Installation() { Prefs::MetsInstance(nullptr); }
};

void BM_ConstructionCategories(benchmark::State& etat)
{
    Installation i;
    double total = 0;
    long n = 0;
    for (auto _ : etat) {
        const auto debut = Horloge::now();
        PanneauDetailsStandard p(plat::ui::Rect{0, 0, 200, 470});
        p.setCtrlCorrecteur(&i.ctrl);
        p.setPrisme(kCategories);
        // The clock is read before p leaves scope, so "ms" leaves out the panel's destruction,
        // which the library's own time per pass includes.
        total += std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
        ++n;
        benchmark::DoNotOptimize(p.prismeRacine());
    }
    etat.counters["ms"] = n > 0 ? total / static_cast<double>(n) : 0;
}
BENCHMARK(BM_ConstructionCategories)->Unit(benchmark::kMillisecond);

void BM_ComptesCategories(benchmark::State& etat)
{
    Installation i;
    PanneauDetailsStandard p(plat::ui::Rect{0, 0, 200, 470});
    p.setCtrlCorrecteur(&i.ctrl);
    p.setPrisme(kCategories);
    double total = 0;
    long n = 0;
    for (auto _ : etat) {
        const auto debut = Horloge::now();
        // One panel serves the whole loop, so building its rows stays out of the timing.
        p.prismeRacine()->ajusteStatsPrisme();
        total += std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
        ++n;
    }
    // The counter is in milliseconds whatever the display unit: a mean of 500 µs reads as 0.5.
    etat.counters["ms"] = n > 0 ? total / static_cast<double>(n) : 0;
}
BENCHMARK(BM_ComptesCategories)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
