// The attachment table of the cooccurrence rules: the entry of a category
// and the read of its slot, over categories of every range; the lexicon's
// slot with the table installed beside the same call without it (the
// lookup's own cost); and the predicate of a noun phrase after its verb
// under relation 1 through all its steps on fixture nodes. No peer: the
// figures stand alone.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/containers/Tas.h"
#include "bench/NoeudsMasquesBanc.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ReglesArbrePredicats.h"
#include "engine/rules/rattachement/RattacheADroite357.h"
#include "engine/rules/regles/TableRattachement.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Classes, word categories, node categories and codes without an entry.
constexpr uint16_t kCategories[16] = {632, 649, 45, 1, 151, 19, 343, 469, 357, 633, 1023, 200, 600, 152, 470, 113};

void BM_IndexEtCase(benchmark::State& state)
{
    InitialiseTableRattachement();
    unsigned i = 0;
    for (auto _ : state) {
        const uint16_t c = kCategories[i++ & 15];
        benchmark::DoNotOptimize(PredicatDeTableRattachement(c, static_cast<int>(i & 1)));
    }
}
BENCHMARK(BM_IndexEtCase)->Repetitions(9)->ReportAggregatesOnly(true);

// The lexicon's slot, with the table installed (arg 1) or not (arg 0).
void BM_CaseDuLexique(benchmark::State& state)
{
    InitialiseTableRattachement();
    InstalleTableRattachement(state.range(0) != 0 ? &PredicatDeTableRattachement : nullptr);
    ReglesArbrePredicats& regles = DonneReglesArbrePredicats();
    unsigned i = 0;
    for (auto _ : state) {
        const uint16_t c = kCategories[i++ & 15];
        benchmark::DoNotOptimize(regles.DonnePredicatTableRattachement(c, static_cast<int>(i & 1)));
    }
    InstalleTableRattachement(nullptr);
}
BENCHMARK(BM_CaseDuLexique)->Arg(0)->Arg(1)->Repetitions(9)->ReportAggregatesOnly(true);

struct Fixture {
    Fixture()
    {
        // « voit la maison »: the verb and a noun phrase after it.
        verbe = NoeudMasques(tas, lexieVerbe, "voit", 1, 1);
        objet = NoeudMasques(tas, lexieNom, "maison", 3, 0);
        objet->MetsCategorie(357);
    }
    Tas tas{1 << 16, 1 << 16};
    LexieEssaiMot lexieVerbe{&tas, 151};
    LexieEssaiMot lexieNom{&tas, 45};
    SArbre* verbe = nullptr;
    SArbre* objet = nullptr;
    // The weights go to the candidate of the current analyser.
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

void BM_RattacheADroite357Objet(benchmark::State& state)
{
    static Fixture f;
    CandidatArbre* c = DonneCandidatCourant();
    bool accepte = false;
    for (auto _ : state) {
        c->facteurPoids = 128;
        accepte = RattacheADroite357(f.verbe, f.objet, 1);
        benchmark::DoNotOptimize(accepte);
    }
    state.counters["accepte"] = accepte ? 1 : 0;
}
BENCHMARK(BM_RattacheADroite357Objet)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
