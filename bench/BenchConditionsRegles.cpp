// The tests under the names the rule conditions give them. Without a peer:
// generated rows called through a function pointer found by its name, as
// the searches call them (goal: at most 5 ns per call; the items are the
// calls), and a second name
// against the member it names, a word test and a node test, in the same run
// (goal: the same cost, within 10 %).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "bench/MembresParNomBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Eight readings of four categories, with and without the traits 1223-1227,
// of weights around the limit of 78, and the leaves over them.
struct Banc {
    Banc()
    {
        InstallePredicats();
        const uint16_t categories[] = {151, 205, 208, 45};
        for (int i = 0; i < 8; ++i) {
            std::vector<TraitLexie> traits;
            if (i == 5) traits.push_back({0, 1224, 0});
            auto& lexie = lexies.emplace_back(&tas, categories[i % 4], traits);
            auto* m = new (&tas) MasquesEssai<Mot>();
            m->Initialise(i, i + 1, "mot", "mot", 3, 0, &lexie);
            m->MetsPoids(static_cast<uint8_t>(i % 3 == 0 ? 60 : 128));
            mots.push_back(m);
            auto* n = new (&tas) SArbre(m, &tas);
            if (i % 2 == 0) n->MetsCategorie(269);
            noeuds.push_back(n);
        }
    }
    Tas tas{1 << 20, 1 << 20};
    std::deque<LexieEssaiMot> lexies;
    std::vector<Mot*> mots;
    std::vector<SArbre*> noeuds;
};

using TestNoeud = bool (*)(SArbre*);

void MesureMot(benchmark::State& etat, const char* nom)
{
    MesureMotParNom<Banc>(etat, nom);
}

void MesureNoeud(benchmark::State& etat, const char* nom)
{
    Banc b;
    const MembrePredicat* membre = ChercheMembrePredicat(nom);
    if (membre == nullptr || membre->forme != FormePredicat::Noeud) {
        etat.SkipWithError("member not found");
        return;
    }
    auto test = reinterpret_cast<TestNoeud>(membre->adresse);
    for (auto _ : etat)
        for (SArbre* n : b.noeuds) benchmark::DoNotOptimize(test(n));
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(b.noeuds.size()));
}

// A row of three categories, three traits and the weight byte.
void BM_RangeeParPointeur(benchmark::State& etat)
{
    MesureMot(etat, "MotEstVerbeOuParticipeRetenu");
}
BENCHMARK(BM_RangeeParPointeur);

// A row of eight category tests in context.
void BM_RangeeDeCategoriesParPointeur(benchmark::State& etat)
{
    MesureMot(etat, "MotEstConjonction157_164_168");
}
BENCHMARK(BM_RangeeDeCategoriesParPointeur);

void BM_SecondNomMot(benchmark::State& etat)
{
    MesureMot(etat, "MotEstNomSimple");
}
BENCHMARK(BM_SecondNomMot);

void BM_CibleMot(benchmark::State& etat)
{
    MesureMot(etat, "MotEstNom45Hors1223_1224_1226_1227EtLexie926");
}
BENCHMARK(BM_CibleMot);

void BM_SecondNomNoeud(benchmark::State& etat)
{
    MesureNoeud(etat, "EstCategorie269");
}
BENCHMARK(BM_SecondNomNoeud);

void BM_CibleNoeud(benchmark::State& etat)
{
    MesureNoeud(etat, "EstCategorieArbre269");
}
BENCHMARK(BM_CibleNoeud);

}  // namespace

BENCHMARK_MAIN();
