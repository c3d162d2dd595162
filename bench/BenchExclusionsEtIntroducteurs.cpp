// The exemption of a usage remark by the link and the introducer rule on
// links of a real sentence (the compiled lexicon's readings, the tree built
// by hand), «Il est venu par le train.»: the noun «train» under its verb
// with a remark code that no test exempts, every test tried (goal: at most
// 300 ns), and the plain preposition «par» introducing it (goal: at most
// 100 ns).

#include <benchmark/benchmark.h>

#include "bench/FeuillesPhraseReelle.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/rules/ExclusionsRemarquesUsage.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"

namespace {

void BM_RemarqueNonExclueSelonLien(benchmark::State& state)
{
    FeuillesPhraseReelle a("Il est venu par le train.");
    SArbre* verbe = a.Feuille("venu", 205);
    SArbre* train = a.Feuille("train", 45);
    if (verbe == nullptr || train == nullptr) {
        state.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    const typLien racine{nullptr, verbe, 0, 0};
    const typLien lien{&racine, train, 57, 0};
    if (exclusions_remarques::SelonVoisins(&lien, 320)) {
        state.SkipWithError("the link is exempt");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(exclusions_remarques::SelonVoisins(&lien, 320));
}
BENCHMARK(BM_RemarqueNonExclueSelonLien);

void BM_IntroducteurPrepositionSimple(benchmark::State& state)
{
    FeuillesPhraseReelle a("Il est venu par le train.");
    SArbre* par = a.Feuille("par", 4);
    SArbre* train = a.Feuille("train", 45);
    if (par == nullptr || train == nullptr) {
        state.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    const typCadreNoeud haut{nullptr, train, 57, 0};
    const typCadreNoeud lien{&haut, par, 223, 0};
    for (auto _ : state) {
        VerifieIntroducteur(&lien, train, par, 0);
        benchmark::DoNotOptimize(par->DonneNoyau());
    }
}
BENCHMARK(BM_IntroducteurPrepositionSimple);

}  // namespace

BENCHMARK_MAIN();
