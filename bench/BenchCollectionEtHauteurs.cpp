// The recycled grid and the auto-height rows:
//   - the layout of a collection view of 10,000 objects after a one-row
//     scroll (goal: at most 200 µs, with at most 4C item views), against
//     the placing alone of as many plain views (the least any layout does);
//   - a second measuring pass over 1,000 auto-height outline rows against
//     the first, whose measures fill the cache (goal: at most 10 %).
// Prints the times, the ratios and the number of item views at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/RapportRatio.h"
#include "controls/QCCollectionView.h"
#include "controls/QCHauteurLigneAutoOutlineView.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/RegistreInterfaces.h"
#include "platform/ui/VueDefilement.h"

using namespace plat::ui;

namespace {

// At 3 columns these objects fill 3,334 rows of 120 units, which bounds how far the scroll
// benchmark may go.
constexpr int kObjets = 10000;
constexpr int kRangees = 1000;

// The smallest item view the grid accepts: it shares ownership of its connected object but holds
// the collection view through a plain pointer it does not own.
class Vignette : public Vue, public QCCollectionItemView {
public:
    Vignette() : Vue(Rect{0, 0, 100, 100}, "vignette") {}
    static Taille taille() { return {100, 100}; }
    void setObjetConnectay(std::shared_ptr<QCObjetCollection> o) override { objet_ = std::move(o); }
    const std::shared_ptr<QCObjetCollection>& objetConnectay() const override { return objet_; }
    void setCollectionView(QCCollectionView* v) override { collection_ = v; }
    QCCollectionView* collectionView() const override { return collection_; }

private:
    std::shared_ptr<QCObjetCollection> objet_;
    QCCollectionView* collection_ = nullptr;
};

// 10,000 objects in a 430 × 250 scroll view, items 100 with gaps of 20:
// 3 columns, 12 views (4C).
struct Grille {
    Grille()
    {
        // The builder makes a window whose content holds one Vignette. The name given here must be
        // the one passed to setNomNib below.
        RegistreInterfaces::Enregistre("VignetteBanc", [] {
            auto f = std::make_unique<Fenetre>(Rect{0, 0, 100, 100});
            f->VueContenu().AjouteNouvelle<Vignette>();
            return f;
        });
        defil = &fenetre.VueContenu().AjouteNouvelle<VueDefilement>(Rect{0, 0, 430, 250});
        auto v = std::make_unique<QCCollectionView>(Rect{0, 0, 430, 250});
        // The plain pointer is taken before the move, because ownership then passes to the scroll
        // view.
        vue = v.get();
        defil->MetsVueDocument(std::move(v));
        vue->setClasseVueItem(QCClasseVueItem::De<Vignette>("Vignette"));
        vue->setNomNib("VignetteBanc");
        vue->setEspacement({20, 20});
        QCCollectionView::Donnees d;
        for (int i = 0; i < kObjets; ++i) d.push_back(std::make_shared<QCObjetCollection>());
        vue->setDonnees(std::move(d));
    }
    // The window owns the scroll view, so defil and vue are valid only while it lives.
    Fenetre fenetre{Rect{0, 0, 600, 600}};
    VueDefilement* defil = nullptr;
    QCCollectionView* vue = nullptr;
};

// These two carry results from the benchmark to main. The library may run the function several
// times with different iteration counts, so the last run's values remain; they stay 0 if the
// benchmark is filtered out.
size_t gVuesCreees = 0;
int gColonnes = 0;

void BM_DefilementUneRangee(benchmark::State& state)
{
    Grille g;
    double y = 0;
    for (auto _ : state) {
        // An item of 100 plus a gap of 20 makes 120, so each step moves exactly one row.
        y += 120;
        // y reaches 360,000 after 3,000 steps and the next one returns it to 0, so the position
        // stays within the 3,334 rows. One iteration in 3,001 is therefore a jump to the top.
        if (y > 120.0 * 3000) y = 0;
        g.defil->DefileVers(Point{0, y});
        // Asking for the layout here keeps its cost inside the timed iteration.
        g.vue->ajusteContenu();
        benchmark::DoNotOptimize(g.vue->premiereVignette());
    }
    gVuesCreees = g.vue->nbVuesCreees();
    gColonnes = g.vue->nbObjetsEnLargeur();
}
BENCHMARK(BM_DefilementUneRangee);

// The baseline: 12 views, as many as 4 rows of 3 columns, get a new frame with no recycling and no
// data.
void BM_PlacementSeul(benchmark::State& state)
{
    std::vector<std::unique_ptr<Vue>> vues;
    for (int i = 0; i < 12; ++i) vues.push_back(std::make_unique<Vue>(Rect{0, 0, 100, 100}));
    double y = 0;
    for (auto _ : state) {
        y += 120;
        // i % 3 is the column and i / 3 the row: view 7 is in column 1, row 2, at x = 130 and y +
        // 240.
        for (int i = 0; i < 12; ++i)
            vues[static_cast<size_t>(i)]->MetsCadre(Rect{10.0 + (i % 3) * 120, y + (i / 3) * 120, 100, 100});
        benchmark::DoNotOptimize(vues[0]->Cadre());
    }
}
BENCHMARK(BM_PlacementSeul);

struct Noeud {
    std::string texte;
};

// 1,000 rows of texts of varying length in an auto-height outline view.
struct Liste {
    Liste()
    {
        for (int i = 0; i < kRangees; ++i) {
            std::string t;
            // Rows have 3 to 42 words, and each row starts at its own number: row 41 has 4 words
            // from mot287. No two rows share a text.
            for (int k = 0; k < 3 + i % 40; ++k) t += "mot" + std::to_string(i * 7 + k) + " ";
            noeuds.push_back(Noeud{t});
        }
        // A null item stands for the root, with 1,000 children. Other items are addresses of
        // elements of noeuds, so the vector must be complete before this call and must not grow
        // afterwards. Two of the functions capture this, so a Liste must not be moved or copied.
        vue.MetsSourceArbre(
            [this](VueArborescente::Item i) { return i ? 0L : static_cast<long>(noeuds.size()); },
            [this](VueArborescente::Item, long k) -> VueArborescente::Item { return &noeuds[static_cast<size_t>(k)]; },
            [](VueArborescente::Item) { return false; },
            [](VueArborescente::Item i, int) { return static_cast<const Noeud*>(i)->texte; });
        vue.colonne().setWidth(300);
        vue.colonne().setValeur(
            [](VueArborescente::Item i) { return std::optional<std::string>(static_cast<const Noeud*>(i)->texte); });
        vue.awakeFromNib();
        vue.setAjusteAutoHauteurLigne(true);
        vue.reloadData();
    }
    double Passe()
    {
        // Dropping the known heights and then asking for the last row's position, which depends on
        // the 999 rows above it, forces a whole pass.
        vue.NoteHauteursLignesChangees();
        return vue.RectDeLigne(kRangees - 1).y;
    }
    // Declared before the view so that it is destroyed after it, since the view's items point into
    // it.
    std::vector<Noeud> noeuds;
    QCHauteurLigneAutoOutlineView vue{Rect{0, 0, 300, 200}};
};

void BM_PremierePasseMesures(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A new list for each iteration starts with no cached measures; building and destroying it
        // stay outside the timing.
        auto liste = std::make_unique<Liste>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(liste->Passe());
        state.PauseTiming();
        liste.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PremierePasseMesures);

void BM_SecondePasseMesures(benchmark::State& state)
{
    Liste liste;
    // This untimed pass fills the cache, so the loop sees only later passes.
    liste.Passe();
    for (auto _ : state) benchmark::DoNotOptimize(liste.Passe());
}
BENCHMARK(BM_SecondePasseMesures);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto defile = rapporteur.TempsFonction("BM_DefilementUneRangee");
    const auto place = rapporteur.TempsFonction("BM_PlacementSeul");
    // Times come in nanoseconds, the library's default unit, hence the division by 1000. A
    // benchmark that was filtered out has no time, and its line is not printed.
    if (defile)
        std::printf(
            "Layout after a one-row scroll of 10,000 objects: %.2f us (goal <= 200), %zu item views for %d "
            "columns (goal <= %d)\n",
            *defile / 1000, gVuesCreees, gColonnes, 4 * gColonnes);
    if (auto r = rapport_ratio::Ratio(defile, place))
        std::printf("  %.2f times the placing alone of 12 plain views\n", *r);
    if (auto r = rapport_ratio::Ratio(rapporteur.TempsFonction("BM_SecondePasseMesures"),
                                      rapporteur.TempsFonction("BM_PremierePasseMesures")))
        std::printf("Second measuring pass of 1,000 auto-height rows: %.1f %% of the first (goal <= 10 %%)\n",
                    *r * 100);
    return 0;
}
