// The shared agreement builders, without a peer: the central disagreement
// message composed and raised on a node (SignaleDesaccord: the text, the
// designated words and the detection filed; goal: at most 1.5 µs; the nodes
// are made again, off the clock, every 1,000 detections), and the number
// check between two nodes that agree already (VerifieAccordEnNombre through
// the rules' services, as the final walk calls it; goal: at most 30 ns).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/predicates/accord/MotAccord.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Banc {
    Banc() { ChargeTableLexiesConnues(std::vector<uint32_t>(kNbLexiesConnues, 0)); }
    ~Banc() { OublieTableLexiesConnues(); }
    SArbre* Noeud(Tas& tas, uint16_t categorie, int debut, uint16_t genre, uint16_t nombre)
    {
        lexies.emplace_back(&tas, categorie, std::vector<TraitLexie>{});
        auto* m = new (&tas) MotAccord();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexies.back());
        m->genre = genre;
        m->nombre = nombre;
        auto* n = new (&tas) SArbre(m, &tas);
        n->MetsCategorie(categorie);
        return n;
    }
    std::deque<LexieEssaiMot> lexies;
};

void BM_SignaleDesaccord(benchmark::State& state)
{
    Banc banc;
    std::unique_ptr<Tas> tas;
    SArbre* a = nullptr;
    SArbre* b = nullptr;
    int compte = 0;
    for (auto _ : state) {
        if (compte-- == 0) {
            state.PauseTiming();
            banc.lexies.clear();
            tas = std::make_unique<Tas>(1 << 20, 1 << 20);
            a = banc.Noeud(*tas, 51, 1, 1, 1);
            b = banc.Noeud(*tas, 45, 0, 2, 1);
            compte = 999;
            state.ResumeTiming();
        }
        SignaleDesaccord(a, b, 1, 70, 40, 346);
    }
}
BENCHMARK(BM_SignaleDesaccord);

void BM_AccordeNombreDesNoeudsSansRien(benchmark::State& state)
{
    Banc banc;
    InstalleServicesRegles();
    Tas tas{1 << 16, 1 << 16};
    SArbre* a = banc.Noeud(tas, 51, 1, 2, 2);
    SArbre* b = banc.Noeud(tas, 45, 0, 2, 2);
    ServicesReglesPhrase& services = DonneServicesReglesPhrase();
    for (auto _ : state) {
        bool change = false;
        services.AccordeNombreDesNoeuds(a, b, true, change);
        benchmark::DoNotOptimize(change);
    }
}
BENCHMARK(BM_AccordeNombreDesNoeudsSansRien);

}  // namespace

BENCHMARK_MAIN();
