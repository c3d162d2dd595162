// The capitals of an honorific title, without a peer (goal: at most 3 µs
// per call): "monsieur le président Le Ministre", where every word is
// reported, four detections with their messages; and an adjective apart
// from a title without determiner, where nothing is raised and only the
// marks are set. The nodes are made again, off the clock, every 250 calls
// of the first case.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MajusculesDeTitre.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Banc {
    SArbre* Noeud(Tas& tas, uint16_t categorie, const char* forme, int debut, std::vector<TraitLexie> traits = {})
    {
        lexies.emplace_back(&tas, categorie, std::move(traits));
        lexies.back().MetsCasse(1);
        auto* m = new (&tas) MasquesEssai<Mot>();
        const auto n = static_cast<int32_t>(std::strlen(forme));
        m->Initialise(debut, debut + 1, forme, forme, n, 0, &lexies.back());
        return new (&tas) SArbre(m, &tas);
    }
    std::deque<LexieEssaiMot> lexies;
};

void BM_SignaleMajusculesDeTitreQuatreDetections(benchmark::State& state)
{
    Banc banc;
    std::unique_ptr<Tas> tas;
    SArbre* titre = nullptr;
    SArbre* second = nullptr;
    int compte = 0;
    for (auto _ : state) {
        if (compte-- == 0) {
            state.PauseTiming();
            banc.lexies.clear();
            tas = std::make_unique<Tas>(1 << 20, 1 << 20);
            titre = banc.Noeud(*tas, 45, "président", 1);
            titre->AjouteFilsEnTete(banc.Noeud(*tas, 53, "monsieur", 0, {T(1072)}), 110, tas.get(), 1, 0);
            second = banc.Noeud(*tas, 45, "Ministre", 3);
            second->AjouteFilsEnTete(banc.Noeud(*tas, 53, "Le", 2), 110, tas.get(), 1, 0);
            compte = 249;
            state.ResumeTiming();
        }
        SignaleMajusculesDeTitre(titre, second);
    }
}
BENCHMARK(BM_SignaleMajusculesDeTitreQuatreDetections);

void BM_SignaleMajusculesDeTitreSansDetection(benchmark::State& state)
{
    Banc banc;
    Tas tas{1 << 16, 1 << 16};
    SArbre* titre = banc.Noeud(tas, 45, "président", 1);
    SArbre* adjectif = banc.Noeud(tas, 51, "honoraire", 3);
    for (auto _ : state) {
        SignaleMajusculesDeTitre(titre, adjectif);
        benchmark::DoNotOptimize(adjectif->DonneNoyau()->AIndicateurs(16));
    }
}
BENCHMARK(BM_SignaleMajusculesDeTitreSansDetection);

}  // namespace

BENCHMARK_MAIN();
