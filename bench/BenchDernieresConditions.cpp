// The tests of the last conditions under their names. Without a peer: new
// generated word rows called through a function pointer found by their
// name, as the searches call them (goal: at most 3 ns per call), beside two
// wide rows of the first rule conditions in the same run; hand-written node
// tests with one child search (goal: at most 60 ns per call). The items are
// the calls.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "bench/MembresParNomBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Eight readings of eight categories (conjunctions, determiners, dashes,
// verbs, nouns), with and without traits 1066, 1363 and 973, and nodes over
// them, half with a child: a left child 95 or 74 or a right one 270.
struct Banc {
    Banc()
    {
        InstallePredicats();
        const uint16_t categories[] = {157, 53, 197, 151, 45, 174, 172, 150};
        for (int i = 0; i < 8; ++i) {
            std::vector<TraitLexie> traits;
            if (i % 2 == 1) traits.push_back({0, 1066, 0});
            if (i == 5) traits.push_back({0, 1363, 0});
            auto& lexie = lexies.emplace_back(&tas, categories[i], traits);
            auto* m = new (&tas) MasquesEssai<Mot>();
            m->Initialise(i, i + 1, i == 2 ? "-" : "mot", i == 2 ? "-" : "mot", i == 2 ? 1 : 3, 0, &lexie);
            m->MetsPoids(128);
            m->genre = 1;
            m->nombre = 1;
            m->modes = i % 3 == 0 ? 16 : 1;
            mots.push_back(m);
        }
        for (int i = 0; i < 8; ++i) {
            auto* n = new (&tas) SArbre(mots[static_cast<std::size_t>(i)], &tas);
            if (i % 2 == 0) n->MetsCategorie(338);
            if (i % 2 == 0) {
                auto* fils = new (&tas) SArbre(mots[static_cast<std::size_t>((i + 5) % 8)], &tas);
                const uint16_t fonctions[] = {95, 74, 270, 95};
                n->AjouteFilsEnTete(fils, fonctions[(i / 2) % 4], &tas, i == 4 ? 2 : 1, 0);
            }
            noeuds.push_back(n);
        }
    }
    Tas tas{1 << 20, 1 << 20};
    std::deque<LexieEssaiMot> lexies;
    std::vector<Mot*> mots;
    std::vector<SArbre*> noeuds;
};

void MesureMot(benchmark::State& etat, const char* nom)
{
    MesureMotParNom<Banc>(etat, nom);
}

template <class F>
void MesureNoeud(benchmark::State& etat, F test)
{
    Banc b;
    for (auto _ : etat)
        for (SArbre* n : b.noeuds) benchmark::DoNotOptimize(test(n));
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(b.noeuds.size()));
}

// New rows: six categories in context; a category, a trait, two masks and a
// word flag; a category or a category and a written form.
BENCHMARK_CAPTURE(MesureMot, ConjonctionListee, "MotEstConjonctionListee");
BENCHMARK_CAPTURE(MesureMot, DeterminantSingulierMasculin1066, "MotEstDeterminantSingulierMasculin1066SansMarqueB");
BENCHMARK_CAPTURE(MesureMot, TiretOuSymboleTiret, "MotEstTiretOuSymboleTiret");
// The wide rows of the first rule conditions, for comparison.
BENCHMARK_CAPTURE(MesureMot, LargeVerbeOuParticipeRetenu, "MotEstVerbeOuParticipeRetenu");
BENCHMARK_CAPTURE(MesureMot, LargeConjonction157_164_168, "MotEstConjonction157_164_168");

// Hand-written node tests, one child search each.
void BM_Subordonnee338Fils95(benchmark::State& etat)
{
    MesureNoeud(etat, [](SArbre* n) {
        uint8_t octet = 0;
        return EstCategorie338Fils95Trait1363(n, &octet);
    });
}
BENCHMARK(BM_Subordonnee338Fils95);

void BM_VerbeLexie110AvecPronom150(benchmark::State& etat)
{
    MesureNoeud(etat, [](SArbre* n) { return VerbeLexie110AvecPronom150(n, nullptr, false, false, true); });
}
BENCHMARK(BM_VerbeLexie110AvecPronom150);

void BM_SujetDroitLexie202(benchmark::State& etat)
{
    MesureNoeud(etat, [](SArbre* n) { return EstVerbeAvecSujetDroitLexie202(n); });
}
BENCHMARK(BM_SujetDroitLexie202);

}  // namespace

BENCHMARK_MAIN();
