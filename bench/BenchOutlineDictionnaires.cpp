// The dictionaries' outline and the combinations tab on it. Prints at the
// end:
//   - building and sorting the tree of 2,000 combinations (goal: at most
//     20 ms), beside sorting the same 2,000 entries with the controller's
//     comparison alone in the same run (goal: at most 2 times that);
//   - a search by text through 10,000 rows that finds nothing (goal: at
//     most 5 ms);
//   - paginating and drawing 1,000 printed rows into the recording context
//     (goal: at most 50 ms).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/JeuCombinaisonsBanc.h"
#include "bench/RapportRatio.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/window/CtrlCombinatoire.h"
#include "dictionaries/window/combinatoire/TabCombinatoire.h"
#include "dictionaries/window/outline/DOutlineView.h"
#include "dictionaries/window/outline/DOutlineViewDataSource.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/ServicesCombi.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/OperationImpression.h"
#include "tests/dictionaries/window/SourceCombinaisonsFactice.h"
#include "tests/engine/lexicon/combi/DoublesCombi.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"

namespace {

// Also printed by main as the number of combinations, so the data set and the report's label stay
// in step when it changes.
constexpr int kNbCombinaisons = 2000;

// «logis» in 2,000 epithet records, its combinations computed and the tab
// given the controller.
struct JeuCombinaisons : banc_combi::JeuLogis {
    // The doubles are installed before the controller is made and computes, and the tab comes last
    // because it takes a plain pointer to the controller. The results are computed once here, so
    // the benchmarks below work on a finished map.
    JeuCombinaisons() : JeuLogis("bench_outline", kNbCombinaisons, 11)
    {
        combi2::InstalleServicesMotCombi(&mots);
        combi2::InstalleServicesArticlesCombi(&articles);
        ctrl = std::make_unique<CtrlCombinatoire>(nullptr, nullptr, nullptr,
                                                  std::make_unique<ouvrages_essai::SourceFactice>(donnees.get(), mots));
        InterfaceAnalex::MotResultat fiche;
        fiche.RemplisMotResultat(0, "logis", 0, nullptr, nullptr);
        ctrl->ChangeMot(&fiche, UniChaine());
        ctrl->CalculeResultats();
        tab = std::make_unique<TabCombinatoire>();
        tab->prendsOuvrage(ctrl.get());
    }
    // Takes things down in the reverse order: the tab before the controller it points to, then the
    // doubles. Left to the members' own destruction, the tab and controller would go only after
    // the doubles had been withdrawn.
    ~JeuCombinaisons()
    {
        tab.reset();
        ctrl.reset();
        combi2::InstalleServicesMotCombi(nullptr);
        combi2::InstalleServicesArticlesCombi(nullptr);
    }
    std::unique_ptr<CtrlCombinatoire> ctrl;
    std::unique_ptr<TabCombinatoire> tab;
};

JeuCombinaisons& LeJeu()
{
    // Built at first use, so a run filtered to other benchmarks doesn't pay for it, and not
    // deleted, so the doubles stay installed for the rest of the process.
    static JeuCombinaisons* jeu = new JeuCombinaisons();
    return *jeu;
}

void BM_ArbreCombinaisons(benchmark::State& etat)
{
    JeuCombinaisons& j = LeJeu();
    for (auto _ : etat) {
        // Hands over the map computed in the constructor, so the time covers the tab's work on it
        // and not the computation of the combinations.
        j.tab->prendsResultats(j.ctrl->DonnePrototypes(), false);
        benchmark::DoNotOptimize(j.tab->liste().NombreLignes());
    }
}
BENCHMARK(BM_ArbreCombinaisons)->Unit(benchmark::kMillisecond);

// Flattens the controller's map into one list and sorts it with no tree or rows, as the yardstick
// for the benchmark above. The pairs point into the map itself, group keys included, so the
// results must not be computed again while the list is in use.
void BM_TriCompareCombis(benchmark::State& etat)
{
    JeuCombinaisons& j = LeJeu();
    std::vector<std::pair<combi2::FicheCombinaison*, const combi2::GroupeCombi*>> lignes;
    for (const auto& [sens, groupes] : j.ctrl->DonnePrototypes().sens)
        for (const auto& [groupe, prototypes] : groupes)
            for (const combi2::Prototype& p : prototypes) lignes.emplace_back(p.combi, &groupe);
    if (lignes.size() < 2) {
        etat.SkipWithError("no combinations");
        return;
    }
    std::mt19937 alea(3);
    for (auto _ : etat) {
        // Copying and shuffling stay out of the measured time. Without a new shuffle, each pass
        // would sort entries in the map's own order instead of a random one.
        etat.PauseTiming();
        auto copie = lignes;
        std::shuffle(copie.begin(), copie.end(), alea);
        etat.ResumeTiming();
        // The strict test against 0 makes equal entries compare false both ways, as the sort
        // requires; with <= the comparison would break its contract.
        std::stable_sort(copie.begin(), copie.end(), [&](const auto& a, const auto& b) {
            return j.ctrl->CompareCombis(a.first, b.first, CtrlCombinatoire::kCritereForce,
                                         CtrlCombinatoire::kDescendant, a.second, b.second) < 0;
        });
        benchmark::DoNotOptimize(copie.data());
    }
}
BENCHMARK(BM_TriCompareCombis)->Unit(benchmark::kMillisecond);

// 100 headings of 100 rows each, shown in a view of two columns.
struct ArbreLarge {
    // Declared before the view, so it is destroyed after the view that holds its address.
    DOutlineViewDataSource source;
    DOutlineView vue{plat::ui::Rect{0, 0, 400, 1000}};
    // Makes titres headings of feuilles rows each, so titres * (feuilles + 1) rows once all are
    // open. The keys in each row's dictionary are the column identifiers, «Force» and kPremiere,
    // and must match them. The strength runs from 0.0 to 0.9: row 27 gets 27 % 10 = 7, then 0.7;
    // the divisor is 10.0 because an integer division would give 0 throughout.
    explicit ArbreLarge(int titres, int feuilles)
    {
        ColonneDOV premiere;
        premiere.table = ColonneTable{LigneDOV::kPremiere, "Titre", 300, 50, 1000};
        ColonneDOV force;
        force.table = ColonneTable{"Force", "Force", 100, 100, 100};
        force.cellule = ColonneDOV::Cellule::Niveau;
        vue.ajouteColonne(premiere);
        vue.ajouteColonne(force);
        LigneDOV::Enfants haut;
        for (int t = 0; t < titres; ++t) {
            LigneDOV::Enfants e;
            for (int f = 0; f < feuilles; ++f)
                e.push_back(LigneDOV::ligneDOVAvecDic(
                    LigneDOV::Dic{{LigneDOV::kPremiere, "ligne " + std::to_string(t) + "." + std::to_string(f)},
                                  {"Force", (f % 10) / 10.0}}));
            haut.push_back(LigneDOV::ligneDOVAvecDic(
                LigneDOV::Dic{{LigneDOV::kPremiere, plat::ui::TexteAttribue("titre " + std::to_string(t))}},
                std::move(e), true));
        }
        // The root has no dictionary of its own and only carries the headings. The tree is
        // complete before the view is given the source and reloads.
        source.prendsRacine(LigneDOV::ligneDOVAvecDic(std::nullopt, std::move(haut)));
        vue.setDataSource(&source);
        vue.reloadData();
    }
};

void BM_ChercheDixMilleLignes(benchmark::State& etat)
{
    // The texts are all of the form «ligne 3.7» or «titre 3», so nothing matches and the search
    // can't stop early at a find.
    ArbreLarge a(100, 100);
    for (auto _ : etat) benchmark::DoNotOptimize(a.vue.cherche("introuvable", 1, false, true, 0));
}
BENCHMARK(BM_ChercheDixMilleLignes)->Unit(benchmark::kMillisecond);

// Ten headings of 99 rows give 10 + 10 * 99 = 1000 rows, but only once they are opened; the check
// below stops the benchmark if the count differs, since the goal is stated for 1,000.
void BM_ImprimeMilleLignes(benchmark::State& etat)
{
    ArbreLarge a(10, 99);
    a.vue.ouvreToutesLesLignes(false);
    if (a.vue.nombreDeRangees() != 1000) {
        etat.SkipWithError("not 1000 rows");
        return;
    }
    const plat::ui::InfoImpression info = plat::ui::InfoImpression::PapierDeTest();
    for (auto _ : etat) {
        // A new operation for each pass, with initImpression and finImpression paired around its
        // execution, so that a pass starts from the view's state before printing.
        plat::ui::OperationImpression op(a.vue, info);
        a.vue.initImpression();
        benchmark::DoNotOptimize(op.Execute());
        a.vue.finImpression();
    }
}
BENCHMARK(BM_ImprimeMilleLignes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    // The times come in the unit each benchmark was registered with, milliseconds here, and are
    // printed undivided. A change of unit above needs the same change in the prints below.
    const auto arbre = rapporteur.TempsFonction("BM_ArbreCombinaisons");
    const auto tri = rapporteur.TempsFonction("BM_TriCompareCombis");
    // A run filtered to one of the two has no ratio to print, and the last test keeps the division
    // from a zero time.
    if (arbre && tri && *tri > 0)
        std::printf(
            "tree of %d combinations built and sorted: %.3f ms (goal: at most 20 ms); the entries sorted alone "
            "%.3f ms, ratio %.2f (goal: at most 2)\n",
            kNbCombinaisons, *arbre, *tri, *arbre / *tri);
    if (const auto c = rapporteur.TempsFonction("BM_ChercheDixMilleLignes"))
        std::printf("search through 10,000 rows: %.3f ms (goal: at most 5 ms)\n", *c);
    if (const auto p = rapporteur.TempsFonction("BM_ImprimeMilleLignes"))
        std::printf("1,000 printed rows paginated and drawn: %.3f ms (goal: at most 50 ms)\n", *p);
    return 0;
}
