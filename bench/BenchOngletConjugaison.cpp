// The conjugation tab of the dictionaries window on the compiled lexicon,
// beside the conjugation work's own computation in the same run. Prints at
// the end:
//   - the four panels filled headless for «prendre» (the work computing
//     again, then every table filled; goal: at most 10 ms), beside the
//     work's computation alone, and the tab's share of that time;
//   - a change of the text size of the four panels (goal: at most 5 ms).
// Without the compiled lexicon the benchmarks are skipped.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench/LexiqueBanc.h"
#include "bench/RapportRatio.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/window/CtrlConjugaison.h"
#include "dictionaries/window/conjugaison/GestionnaireFormesEuphoniques.h"
#include "dictionaries/window/conjugaison/TabConjugaison.h"

namespace {

struct Banc {
    InterfaceAnalex interface;
    std::unique_ptr<IndexAnalogies> index;
    std::unique_ptr<InterfaceAnalex::MotResultat> prendre;
    bool pret = false;
};

Banc& LeBanc()
{
    static Banc* banc = [] {
        auto* b = new Banc();
        if (!lexique_banc::InstalleLexique(b->index)) return b;
        b->pret = b->interface.DonneAnalex() != nullptr;
        if (b->pret) {
            UniChaine t("prendre", UniChaine::kCodageUTF8);
            b->prendre.reset(b->interface.ChercheMotResultat(t, false));
            b->pret = b->prendre != nullptr;
        }
        return b;
    }();
    return *banc;
}

// The tab with its panels showing «prendre»; the labels' registry emptied
// when it goes.
struct OngletPrendre {
    explicit OngletPrendre(Banc& b)
    {
        tab.ajoutePanneaux();
        ctrl.ChangeMot(b.prendre.get(), UniChaine());
        tab.afficheToi(&ctrl);
    }
    ~OngletPrendre() { GestionnaireFormesEuphoniques::reset(); }
    CtrlConjugaison ctrl{nullptr};
    TabConjugaison tab;
};

void BM_OuvrageConjugaisonPrendre(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    CtrlConjugaison ctrl(nullptr);
    ctrl.ChangeMot(b.prendre.get(), UniChaine());
    for (auto _ : etat) {
        ctrl.MetsCalculRequis();
        benchmark::DoNotOptimize(ctrl.CalculeResultats());
    }
}
BENCHMARK(BM_OuvrageConjugaisonPrendre)->Unit(benchmark::kMicrosecond);

void BM_OngletConjugaisonPrendre(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    OngletPrendre o(b);
    for (auto _ : etat) {
        o.ctrl.MetsCalculRequis();
        o.tab.afficheConjugaisons();
    }
}
BENCHMARK(BM_OngletConjugaisonPrendre)->Unit(benchmark::kMicrosecond);

void BM_OngletConjugaisonTailleTexte(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    OngletPrendre o(b);
    bool grand = false;
    for (auto _ : etat) {
        grand = !grand;
        o.tab.setTextSizeMultiplier(grand ? 1.25f : 1.0f);
    }
}
BENCHMARK(BM_OngletConjugaisonTailleTexte)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto onglet = rapporteur.TempsFonction("BM_OngletConjugaisonPrendre");
    const auto ouvrage = rapporteur.TempsFonction("BM_OuvrageConjugaisonPrendre");
    if (onglet && ouvrage && *onglet > 0)
        std::printf(
            "the four panels of «prendre» filled: %.3f ms (goal: at most 10 ms); the work's computation %.3f ms, "
            "the tab's share %.0f %%\n",
            *onglet / 1000.0, *ouvrage / 1000.0, 100.0 * (*onglet - *ouvrage) / *onglet);
    if (const auto t = rapporteur.TempsFonction("BM_OngletConjugaisonTailleTexte"))
        std::printf("a text size change of the four panels: %.3f ms (goal: at most 5 ms)\n", *t / 1000.0);
    return 0;
}
