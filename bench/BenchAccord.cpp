// The agreement settlement and the missing «ne», without a peer. The number
// settled on an adjective that governs itself (AccordeEnNombre: the
// governed tests, then its mask narrowed and its agreement fixed; goal: at
// most 100 ns), and on a quantity of trait 1421 with its determiner and
// plural complement (the complement found and the rows read). The missing
// «ne» raised on a verb with a noun subject (SignaleNeManquant, through the
// excuses to the detection and its message; goal: at most 2 µs); the nodes
// are made again, off the clock, every 1,000 detections.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/NeManquant.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/predicates/accord/MotAccord.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Banc {
    Banc() { ChargeTableLexiesConnues(std::vector<uint32_t>(kNbLexiesConnues, 0)); }
    ~Banc() { OublieTableLexiesConnues(); }
    SArbre* Noeud(Tas& tas, uint16_t categorie, std::vector<TraitLexie> traits, int debut, uint16_t nombre,
                  uint16_t arbre = 0)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits));
        auto* m = new (&tas) MotAccord();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexies.back());
        m->nombre = nombre;
        auto* n = new (&tas) SArbre(m, &tas);
        n->MetsCategorie(arbre != 0 ? arbre : categorie);
        return n;
    }
    std::deque<LexieEssaiMot> lexies;
};

void BM_AccordeEnNombreAdjectif(benchmark::State& state)
{
    Banc banc;
    Tas tas{1 << 16, 1 << 16};
    SArbre* n = banc.Noeud(tas, 51, {}, 0, 3);
    auto* m = static_cast<MotAccord*>(n->DonneNoyau());
    uint8_t nombre = 1;
    for (auto _ : state) {
        m->nombre = 3;
        AccordeEnNombre(n, nombre, true);
        nombre ^= 3;
        benchmark::DoNotOptimize(m->nombreAccord);
    }
}
BENCHMARK(BM_AccordeEnNombreAdjectif);

void BM_AccordeEnNombreQuantite(benchmark::State& state)
{
    Banc banc;
    Tas tas{1 << 16, 1 << 16};
    SArbre* q = banc.Noeud(tas, 45, {T(1421)}, 1, 1);
    SArbre* c = banc.Noeud(tas, 45, {}, 3, 2, 405);
    q->AjouteFilsEnTete(c, 85, &tas, 2, 0);
    SArbre* d = banc.Noeud(tas, 53, {T(1064)}, 0, 1);
    q->AjouteFilsEnTete(d, 110, &tas, 1, 0);
    auto* m = static_cast<MotAccord*>(q->DonneNoyau());
    for (auto _ : state) {
        m->nombreAccord = 3;
        AccordeEnNombre(q, 2, true);
        benchmark::DoNotOptimize(m->genreAccord);
    }
}
BENCHMARK(BM_AccordeEnNombreQuantite);

void BM_SignaleNeManquant(benchmark::State& state)
{
    Banc banc;
    std::unique_ptr<Tas> tas;
    SArbre* n = nullptr;
    int compte = 0;
    for (auto _ : state) {
        if (compte-- == 0) {
            state.PauseTiming();
            banc.lexies.clear();
            tas = std::make_unique<Tas>(1 << 20, 1 << 20);
            n = banc.Noeud(*tas, 151, {}, 1, 1);
            n->AjouteFilsEnTete(banc.Noeud(*tas, 45, {}, 0, 1), 270, tas.get(), 1, 0);
            compte = 999;
            state.ResumeTiming();
        }
        SignaleNeManquant(nullptr, n, true, false);
    }
}
BENCHMARK(BM_SignaleNeManquant);

}  // namespace

BENCHMARK_MAIN();
