// The typography checks of the final word walk, with absolute goals (no
// peer exists): the comma and sequence check on an ordinary word <= 30 ns;
// the euphonic form of a fixture verb before «-il» <= 200 ns.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/rules/FormeEuphoniqueVerbe.h"
#include "engine/rules/VirgulesEtCombinaisons.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Banc {
    Banc()
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        ChargeTableLexiesConnues(numeros);
    }
    ~Banc() { OublieTableLexiesConnues(); }
    MasquesEssai<Mot>* Lecture(Tas& tas, uint16_t categorie, int debut, const char* forme)
    {
        lexies.emplace_back(&tas, categorie, std::vector<TraitLexie>{}, std::vector<SememeLexie>{}, 7);
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexies.back());
        m->MetsPoids(128);
        return m;
    }
    std::deque<LexieEssaiMot> lexies;
};

// «maison» before «est» and «grande»: none of the checks applies.
void BM_VerifieVirgulesEtCombinaisons(benchmark::State& state)
{
    Banc banc;
    Tas tas{1 << 16, 1 << 16};
    Mot* w = banc.Lecture(tas, 45, 0, "maison");
    Mot* r = banc.Lecture(tas, 151, 1, "est");
    Mot* apres = banc.Lecture(tas, 51, 2, "grande");
    for (auto _ : state) {
        VerifieVirgulesEtCombinaisons(w, r, apres);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_VerifieVirgulesEtCombinaisons);

// «aime» before a hyphen-joined «il»: the «-t-» decided and recorded (the
// flag cleared again before each run), without a report.
void BM_VerifieFormeEuphoniqueVerbe(benchmark::State& state)
{
    Banc banc;
    Tas tas{1 << 16, 1 << 16};
    auto* v = banc.Lecture(tas, 151, 0, "aime");
    v->modes = 1;
    v->temps = 1;
    v->personnes = 4;
    v->nombre = 1;
    auto* p = banc.Lecture(tas, 113, 1, "il");
    p->personnes = 4;
    p->nombre = 1;
    p->MetsMarqueF(true);
    for (auto _ : state) {
        v->FixeMarqueB(false);
        VerifieFormeEuphoniqueVerbe(v, p, false, false);
        benchmark::DoNotOptimize(v->EstMarqueB());
    }
}
BENCHMARK(BM_VerifieFormeEuphoniqueVerbe);

}  // namespace

BENCHMARK_MAIN();
