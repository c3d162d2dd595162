// The corrector window's toolbar validated over its eight items with the
// current detection's commands (identical cases, so that the correct and
// ignore buttons refill their menus), and the text's context menu built
// for the same commands; each reports its median and 99th percentile in
// microseconds (counters "mediane_us" and "p99_us").

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/Menu.h"

namespace {

using C = CtrlCorrecteur;
constexpr std::uint32_t kActifs = C::kCmdCorriger | C::kCmdIgnorer | C::kCmdNePlusSignaler | C::kCmdCasSeul |
                                  C::kCmdCasIdentiques | C::kCmdAjouter | C::kCmdAjouterBis | C::kCmdSuivant |
                                  C::kCmdReglagesBis | C::kCmdExplication | C::kCmdArticleGuide | C::kCmdDictionnaires |
                                  C::kCmdGuides | C::kCmdChoisisPrisme | C::kCmdChoixCas;

struct Fenetre {
    Fenetre()
    {
        ctrl.mesCommandesActives = kActifs;
        fen = new FenCorrecteur(&ctrl);
        cocoa = fen->DonneControleurCocoa();
        cocoa->setActifs(kActifs);
    }
    CtrlCorrecteur ctrl;  // owns the window
    FenCorrecteur* fen = nullptr;
    FenCorrecteurCocoa* cocoa = nullptr;
};

template <class F>
void Mesure(benchmark::State& state, F&& f)
{
    std::vector<double> durees;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        durees.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(durees.begin(), durees.end());
    if (durees.empty()) return;
    state.counters["mediane_us"] = durees[durees.size() / 2];
    state.counters["p99_us"] = durees[std::min(durees.size() - 1, durees.size() * 99 / 100)];
}

void BM_ValidationBarreOutils(benchmark::State& state)
{
    Fenetre f;
    plat::ui::BarreOutils& barre = *f.cocoa->barreOutils();
    Mesure(state, [&] {
        for (const auto& e : barre.Elements()) benchmark::DoNotOptimize(f.cocoa->validateToolbarItem(*e));
    });
}
BENCHMARK(BM_ValidationBarreOutils);

void BM_MenuContextuelTexte(benchmark::State& state)
{
    Fenetre f;
    Mesure(state, [&] { benchmark::DoNotOptimize(f.cocoa->donneMenuContextuel(0)->Elements().size()); });
}
BENCHMARK(BM_MenuContextuelTexte);

}  // namespace

BENCHMARK_MAIN();
