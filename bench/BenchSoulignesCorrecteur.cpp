// The corrector's text view on the fixed metrics: the clickable elements of
// a visible page of 60 lines holding 100 underlines, in a text of 400 lines
// (goal 1 ms), and 1,000 underline ranges drawn into the recording context
// (goal 2 ms); each against a peer of the same run on the same input: the
// standard library sorting the page's ranges and copying their rectangles,
// and the recording context taking 1,000 plain strokes. Counters: "ms" and
// "ratio" (time over the peer's), printed again at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/TexoCorrTextView.h"
#include "bench/RapportRatio.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/VueDefilement.h"

namespace {

using K = FenCorrecteurCocoa;
using plat::ui::Rect;

constexpr double kLargeurCaractere = 6.5;
constexpr double kHauteurLigne = 16.25;
// 60 characters a line, one line a paragraph.
constexpr int kCaracteresLigne = 60;

std::string Ligne(int i)
{
    std::string l = "Ligne " + std::to_string(i) + " : un mot faux, une erreur et encore des mots";
    l.resize(kCaracteresLigne - 1, ' ');
    return l + "\n";
}

void Souligne(plat::ui::StockageTexte& s, long debut, long longueur, int i)
{
    char p[32];
    std::snprintf(p, sizeof p, "%p", reinterpret_cast<const void*>(0x10000 + 16 * static_cast<std::uintptr_t>(i)));
    s.MetsAttributTemporaire(debut, longueur, K::kAttributObjetSouligne, p);
    s.MetsAttributTemporaire(debut, longueur, K::kAttributSoulignement, i % 3 == 0 ? "258" : "2");
    s.MetsAttributTemporaire(debut, longueur, K::kAttributCouleurSoulignement, "57054,0,0,1");
    if (i % 7 == 0) s.MetsAttributTemporaire(debut, longueur, K::kAttributStyleSouligne, "1");
}

// A scroll view of 60 lines over a text of `lignes` lines; `parLigne`
// underlines on each of the first `soulignees` lines.
struct Page {
    plat::ui::VueDefilement defilement{Rect{0, 0, 8 + kCaracteresLigne* kLargeurCaractere, 8 + 60 * kHauteurLigne}};
    TexoCorrTextView* vue = nullptr;
    std::vector<std::pair<long, long>> plages;

    Page(int lignes, int soulignees, int parLigne)
    {
        auto v = std::make_unique<TexoCorrTextView>(
            Rect{0, 0, 8 + kCaracteresLigne * kLargeurCaractere + 20, 8 + lignes * kHauteurLigne});
        vue = v.get();
        vue->MetsMarge(plat::ui::Taille{4, 4});
        defilement.MetsVueDocument(std::move(v));
        std::string texte;
        for (int i = 0; i < lignes; ++i) texte += Ligne(i);
        vue->Stockage().Remplace(0, 0, texte);
        int n = 0;
        for (int i = 0; i < soulignees; ++i)
            for (int k = 0; k < parLigne; ++k) {
                const long debut = static_cast<long>(i) * kCaracteresLigne + 12 + k * 9;
                Souligne(vue->Stockage(), debut, 6, n++);
                plages.emplace_back(debut, 6);
            }
        vue->RectanglesLignes(0, 1);
    }
};

void BM_ElementsPageVisible(benchmark::State& etat)
{
    // 100 underlines over the 60 visible lines (two on 40 of them, one on
    // 20).
    Page page(400, 0, 0);
    int n = 0;
    for (int i = 0; i < 60; ++i)
        for (int k = 0; k < (i < 40 ? 2 : 1); ++k)
            Souligne(page.vue->Stockage(), i * kCaracteresLigne + 12 + k * 9, 6, n++);
    for (auto _ : etat) {
        page.vue->creeRegionsSoulignes();
        benchmark::DoNotOptimize(page.vue->elementsCliquables().data());
    }
    etat.counters["elements"] = static_cast<double>(page.vue->elementsCliquables().size());
}

// The peer: the standard library sorting the page's 100 ranges and making
// their 100 rectangles.
void BM_PairElementsPageVisible(benchmark::State& etat)
{
    std::vector<std::pair<long, long>> plages;
    for (int i = 0; i < 60; ++i)
        for (int k = 0; k < (i < 40 ? 2 : 1); ++k) plages.emplace_back((59 - i) * kCaracteresLigne + 12 + k * 9, 6);
    for (auto _ : etat) {
        std::vector<std::pair<long, long>> copie = plages;
        std::sort(copie.begin(), copie.end());
        std::vector<Rect> rects;
        rects.reserve(copie.size());
        for (const auto& [d, l] : copie)
            rects.push_back(Rect{4 + (d % kCaracteresLigne) * kLargeurCaractere,
                                 4 + (d / kCaracteresLigne) * kHauteurLigne, l * kLargeurCaractere, kHauteurLigne});
        benchmark::DoNotOptimize(rects.data());
    }
}

void BM_DessinMilleSoulignes(benchmark::State& etat)
{
    // 1,000 ranges: two on each of 500 lines.
    Page page(500, 500, 2);
    for (auto _ : etat) {
        plat::ui::ContexteDessin c;
        page.vue->DessineSurcouche(c, page.vue->Limites());
        benchmark::DoNotOptimize(c.Liste().data());
    }
}

// The peer: the recording context taking 1,000 strokes of one segment each.
void BM_PairMilleTraits(benchmark::State& etat)
{
    for (auto _ : etat) {
        plat::ui::ContexteDessin c;
        for (int i = 0; i < 1000; ++i)
            c.Trace(plat::ui::Chemin().DeplaceVers({10, i * 8.0}).LigneVers({50, i * 8.0}),
                    plat::ui::Couleur{0.87, 0, 0, 1}, 1.3);
        benchmark::DoNotOptimize(c.Liste().data());
    }
}

BENCHMARK(BM_ElementsPageVisible)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairElementsPageVisible)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DessinMilleSoulignes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairMilleTraits)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    auto ligne = [&](const char* nom, const char* pair, double but) {
        const auto t = rapporteur.TempsFonction(nom);
        if (!t) return;
        const auto r = rapport_ratio::Ratio(t, rapporteur.TempsFonction(pair));
        std::printf("%s: %.3f ms (goal %.0f ms: %s)", nom, *t / 1000.0, but, *t / 1000.0 <= but ? "met" : "not met");
        if (r) std::printf(", ratio to %s %.2f", pair, *r);
        std::printf("\n");
    };
    ligne("BM_ElementsPageVisible", "BM_PairElementsPageVisible", 1);
    ligne("BM_DessinMilleSoulignes", "BM_PairMilleTraits", 2);
    return 0;
}
