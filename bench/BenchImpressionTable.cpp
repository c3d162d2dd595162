// The print of a list table: 10,000 rows of three columns paginated and
// drawn page by page into the recording context, through the printing
// services' table print with the fixed test paper. The goal is at most
// 300 ms for the whole print. Counters: the pages made and the display-list
// entries of the pages.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/shell/TexoTableView.h"
#include "app/shell/UtilitairesImpression.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/VueDefilement.h"

namespace {

class Source : public SourceTexoTable {
public:
    long numberOfRowsInTableView(TexoTableView&) override { return 10000; }
    plat::ui::TexteAttribue tableViewObjectValue(TexoTableView&, const ColonneTable& c, long r) override
    {
        return plat::ui::TexteAttribue(c.identifiant + " " + std::to_string(r));
    }
};

void BM_ImpressionTable(benchmark::State& state)
{
    plat::ui::InfoImpression::Partagee() = plat::ui::InfoImpression::PapierDeTest();
    plat::ui::Fenetre fenetre(plat::ui::Rect{0, 0, 600, 400});
    fenetre.MetsTitre("Liste");
    auto& defilement = fenetre.VueContenu().AjouteNouvelle<plat::ui::VueDefilement>(plat::ui::Rect{0, 0, 600, 400});
    auto t = std::make_unique<TexoTableView>(plat::ui::Rect{0, 0, 600, 0});
    TexoTableView& table = *t;
    table.MetsHauteurLigne(17);
    table.ajouteColonne(ColonneTable{"forme", "Forme", 150, 150, 150});
    table.ajouteColonne(ColonneTable{"categorie", "Catégorie", 150, 50, 1000});
    table.ajouteColonne(ColonneTable{"frequence", "Fréquence", 100, 50, 1000});
    defilement.MetsVueDocument(std::move(t));
    Source source;
    table.setDataSource(&source);
    size_t pages = 0, elements = 0;
    auto precedente = plat::ui::OperationImpression::InstalleImprimante([&](const plat::ui::OperationImpression& op) {
        pages = op.Pages().size();
        elements = 0;
        for (const auto& p : op.Pages()) elements += p.Liste().size();
    });
    for (auto _ : state) {
        UtilitairesImpression::imprimeLeTableView(table, fenetre);
        benchmark::DoNotOptimize(pages);
    }
    plat::ui::OperationImpression::InstalleImprimante(precedente);
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["elements"] = static_cast<double>(elements);
}
BENCHMARK(BM_ImpressionTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
