// The parse-tree node's hot paths, with absolute goals (no peer exists):
// building a combined node under a rule <= 150 ns (its memory from the pool
// only), a tree walk <= 20 ns per node, EstMemeNoeudQue <= 50 ns, and
// DonneFilsDeFonction over 8 children <= 10 ns. Heap allocations are counted
// by this program's global operator new.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "base/containers/Tas.h"
#include "bench/CompteurAllocations.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace {

Mot* MotDe(Tas& tas, uint16_t categorie, int debut, int fin)
{
    Mot* m = new (&tas) Mot();
    m->MetsCategorie(categorie);
    m->MetsDebut(debut);
    m->MetsFin(fin);
    m->MetsPoids(128);
    return m;
}

SArbre* Feuille(Tas& tas, uint16_t categorie, int debut, int fin)
{
    return new (&tas) SArbre(MotDe(tas, categorie, debut, fin), &tas);
}

// A head at token 10 with `n` right dependants, each under its own function
// (40, 41, ...).
SArbre* NoeudAvecFils(Tas& tas, int n)
{
    SArbre* noeud = Feuille(tas, 151, 10, 11);
    CandidatArbre* c = DonneCandidatCourant();
    for (int i = 0; i < n; ++i) {
        c->Reinitialise();
        c->categorie = 34;
        noeud = new (&tas) SArbre(noeud, Feuille(tas, 45, 11 + i, 12 + i), static_cast<uint16_t>(40 + i), 0, false,
                                  false, false, false, &tas);
    }
    return noeud;
}

// A tree of depth `profondeur` where every node has two right children.
SArbre* Arbre(Tas& tas, int profondeur, int* debut, int* nbNoeuds)
{
    ++*nbNoeuds;
    SArbre* n = Feuille(tas, 151, *debut, *debut + 1);
    ++*debut;
    if (profondeur == 0) return n;
    for (int i = 0; i < 2; ++i) {
        SArbre* fils = Arbre(tas, profondeur - 1, debut, nbNoeuds);
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->categorie = 34;
        n = new (&tas) SArbre(n, fils, 41, 0, false, false, false, false, &tas);
    }
    return n;
}

void Compte(benchmark::State& state, uint64_t avant, double objectifNs, double parIteration = 1)
{
    const double n = static_cast<double>(state.iterations()) * parIteration;
    state.counters["ns_objectif"] = objectifNs;
    state.counters["allocations_par_appel"] = static_cast<double>(compteur_allocations::Nombre() - avant) / n;
}

void BM_NoeudCombine(benchmark::State& state)
{
    Tas feuilles(1 << 20, 1 << 20);
    SArbre* tete = NoeudAvecFils(feuilles, 4);
    SArbre* dependant = Feuille(feuilles, 45, 20, 21);
    RegleBinaire regle{};
    regle.fonction = 60;
    regle.facteurPoids = 96;
    Tas tas(1 << 24, 1 << 24);
    CandidatArbre* c = DonneCandidatCourant();
    int compte = 0;
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        c->Reinitialise();
        c->categorie = 34;
        bool reconnue = false;
        benchmark::DoNotOptimize(tete->CombineSelonRegle(dependant, &regle, &tas, &reconnue, 0, 0));
        // The pool goes back to empty now and then, as after a sentence.
        if (++compte == 50000) {
            compte = 0;
            tas.Vide();
        }
    }
    Compte(state, avant, 150);
}
BENCHMARK(BM_NoeudCombine);

int gVus = 0;
void Compteur(const typCadreNoeud*, SArbre*, SArbre*, uint8_t)
{
    ++gVus;
}

void BM_ParcoursParNoeud(benchmark::State& state)
{
    Tas tas(1 << 22, 1 << 22);
    int debut = 0, nbNoeuds = 0;
    SArbre* racine = Arbre(tas, 6, &debut, &nbNoeuds);  // 127 nodes
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        racine->ParcourtLiensDeFonction(&cadre, 41, Compteur, 1);
        benchmark::DoNotOptimize(gVus);
    }
    state.SetItemsProcessed(state.iterations() * nbNoeuds);
    state.counters["ns_par_noeud"] = benchmark::Counter(static_cast<double>(state.iterations() * nbNoeuds),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Compte(state, avant, 20, nbNoeuds);
}
BENCHMARK(BM_ParcoursParNoeud);

void BM_EstMemeNoeudQue(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    SArbre* a = NoeudAvecFils(tas, 4);
    SArbre* b = a->Duplique(&tas);
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a->EstMemeNoeudQue(b));
    }
    Compte(state, avant, 50);
}
BENCHMARK(BM_EstMemeNoeudQue);

void BM_DonneFilsDeFonction8(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    SArbre* n = NoeudAvecFils(tas, 8);
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(n->DonneFilsDeFonction(47));  // the last of the 8
    }
    Compte(state, avant, 10);
}
BENCHMARK(BM_DonneFilsDeFonction8);

}  // namespace

BENCHMARK_MAIN();
