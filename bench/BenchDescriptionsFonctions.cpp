// The descriptions of syntactic functions of every node of a tree of 20
// nodes (fixed texts, texts composed with the governor, the root's builder,
// coordinated nodes), attached to their words by the walk from the root.
// Goals: <= 40 us for the tree with fixed and composed texts, <= 60 us
// with builders that choose their text.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Arbre {
    // `autres`: the functions of the seven leaves under the root.
    explicit Arbre(const uint16_t (&autres)[7])
    {
        InstalleDiagnosticsMot();
        lexie.MetsAnalex(&analex);
        // The words keep pointers to their forms: no reallocation.
        formes.reserve(20);
        for (int i = 0; i < 20; ++i) {
            formes.push_back("mot" + std::to_string(i));
            Mot* m = new (&tas) Mot_AvecMorpho();
            const std::string& f = formes.back();
            m->Initialise(i, i + 1, f.c_str(), f.c_str(), static_cast<int32_t>(f.size()), 0, &lexie);
            m->MetsCategorie(45);
            m->MetsGenreCourant(1);
            m->MetsNombreCourant(1);
            m->Fige();
            mots.push_back(m);
            feuilles.push_back(new (&tas) SArbre(m, &tas));
        }
        // Three groups of a noun with its dependants, then the root with
        // every group and the remaining leaves.
        SArbre* groupes[3];
        for (int g = 0; g < 3; ++g) {
            SArbre* n = feuilles[static_cast<size_t>(1 + 4 * g)];
            n = Avec(n, feuilles[static_cast<size_t>(4 * g)], 110);
            n = Avec(n, feuilles[static_cast<size_t>(2 + 4 * g)], 12);
            n = Avec(n, feuilles[static_cast<size_t>(3 + 4 * g)], 150);
            groupes[g] = n;
        }
        racine = feuilles[12];
        const uint16_t fonctions[] = {74, 99, 275};
        for (int g = 2; g >= 0; --g) racine = Avec(racine, groupes[g], fonctions[g]);
        for (int i = 13; i < 20; ++i) racine = Avec(racine, feuilles[static_cast<size_t>(i)], autres[i - 13]);
    }
    SArbre* Avec(SArbre* n, SArbre* fils, uint16_t fonction)
    {
        return new (&tas) SArbre(n, fils, fonction, 0, false, false, false, false, &tas);
    }

    Tas tas{1 << 20, 1 << 20};
    AnalexEssaiMot analex;
    LexieEssaiMot lexie{&tas, 45};
    std::vector<std::string> formes;
    std::vector<Mot*> mots;
    std::vector<SArbre*> feuilles;
    SArbre* racine = nullptr;
};

void Decrit(benchmark::State& state, Arbre& a, double objectif)
{
    Tas pool(1 << 16, 1 << 16);
    for (auto _ : state) {
        for (Mot* m : a.mots) m->MetsDescriptionFonction(nullptr);
        AttacheDescriptionsFonctionsArbre(a.racine, &pool, nullptr);
        benchmark::DoNotOptimize(a.mots[12]->DonneDescriptionFonction());
        pool.Vide();
    }
    state.counters["us_objectif"] = objectif;
}

// Leaves of fixed texts and texts composed with the governor.
void BM_DecritLesNoeudsDUnArbreDeVingt(benchmark::State& state)
{
    Arbre a({296, 183, 298, 4, 28, 71, 131});
    Decrit(state, a, 40);
}
BENCHMARK(BM_DecritLesNoeudsDUnArbreDeVingt)->Unit(benchmark::kMicrosecond);

// Leaves under builders that choose their text: subject, epithet,
// introducer, complement, adverbial complement, modifier, incidental
// element.
void BM_DecritAvecLesConstructeurs(benchmark::State& state)
{
    Arbre a({270, 137, 223, 85, 53, 38, 51});
    Decrit(state, a, 60);
}
BENCHMARK(BM_DecritAvecLesConstructeurs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
