// The window model's speed goals: the SVG of a window of 200 controls and
// 1,000 text runs (at most 5 ms), one headless property change (at most
// 50 ns) and the tree dump of that window (at most 1 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"

namespace {

using namespace plat::ui;

// 200 buttons and check boxes in a grid, and 1,000 text runs drawn by a
// view of its own.
class VueTextes final : public Vue {
public:
    explicit VueTextes(Rect r) : Vue(r, "textes") {}
    void Dessine(ContexteDessin& c, const Rect&) override
    {
        Police p;
        for (int i = 0; i < 1000; ++i) {
            p.taille = 10 + i % 5;
            p.gras = i % 7 == 0;
            c.DessineTexte("Le texte numéro " + std::to_string(i),
                           Rect{double(i % 10) * 80, double(i / 10) * 12, 80, 12}, p, Couleur{0.1, 0.2, 0.3, 1});
        }
    }
};

std::unique_ptr<Fenetre> GrandeFenetre()
{
    auto f = std::make_unique<Fenetre>(Rect{0, 0, 1000, 1400});
    f->MetsTitre("Banc");
    for (int i = 0; i < 200; ++i) {
        auto& c = f->VueContenu().AjouteNouvelle<Controle>(i % 2 ? GenreControle::Bouton : GenreControle::Case,
                                                           Rect{double(i % 10) * 100, double(i / 10) * 30, 90, 24});
        c.MetsIdentifiant("c" + std::to_string(i));
        c.MetsTitre("Contrôle " + std::to_string(i));
    }
    f->VueContenu().AjouteNouvelle<VueTextes>(Rect{0, 620, 1000, 1200});
    return f;
}

void BM_SVGFenetre200Controles1000Textes(benchmark::State& state)
{
    auto f = GrandeFenetre();
    size_t octets = 0;
    for (auto _ : state) {
        ContexteDessin c;
        f->Dessine(c);
        std::string svg = c.EcrisSVG(Taille{1000, 1400});
        octets = svg.size();
        benchmark::DoNotOptimize(svg);
    }
    state.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(BM_SVGFenetre200Controles1000Textes)->Unit(benchmark::kMillisecond);

void BM_ChangementProprieteSansPair(benchmark::State& state)
{
    Controle c(GenreControle::Bouton, Rect{0, 0, 80, 24});
    double v = 0;
    for (auto _ : state) {
        c.MetsValeur(v);
        v += 1;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ChangementProprieteSansPair);

void BM_DumpArbre(benchmark::State& state)
{
    auto f = GrandeFenetre();
    for (auto _ : state) {
        std::string d = DumpArbre(*f);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_DumpArbre)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
