// The coordination node's hot paths, with absolute goals (no peer exists):
// a focused query over N conjuncts <= N plain queries + 20 ns (the plain
// queries are measured in the same run), a three-conjunct coordination
// built <= 1 us, and no heap use (the conjuncts here carry no cooccurrence
// sets, so the conjunct check's two blocks are not needed); the number of
// three coordinated groups computed <= 200 ns and asked again <= 5 ns; a
// sentence with one gapped coordination analysed, its second conjunct
// completed, <= 2 ms (median; the analyser's own small rule table and
// fixture linguistic tests). Heap allocations are counted by this program's
// global operator new.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <vector>

#include "base/containers/Tas.h"
#include "bench/CompteurAllocations.h"
#include "bench/FeuillesBanc.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_AvecMorpho.h"

namespace {

SArbre* Regle(Tas& tas, SArbre* tete, SArbre* dependant, uint16_t fonction)
{
    CandidatArbre* c = DonneCandidatCourant();
    c->Reinitialise();
    c->categorie = 34;
    RegleBinaire r{};
    r.fonction = fonction;
    return tete->CombineSelonRegle(dependant, &r, &tas, nullptr, 0, 0);
}

// "a, b et c" from the five leaves.
SArbre* TroisConjoints(Tas& tas, SArbre* const* f)
{
    SArbre* n = Regle(tas, f[0], f[1], 3);
    n = Regle(tas, n, f[2], 2);
    n = Regle(tas, n, f[3], 3);
    return Regle(tas, n, f[4], 2);
}

bool Jamais(SArbre* n)
{
    return n->DonneCategorie() == 999;
}

void Compte(benchmark::State& state, uint64_t avant, double objectifNs)
{
    state.counters["ns_objectif"] = objectifNs;
    state.counters["allocations_par_appel"] =
        static_cast<double>(compteur_allocations::Nombre() - avant) / static_cast<double>(state.iterations());
}

void BM_SatisfaitTroisFeuilles(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    SArbre* f[3] = {Feuille(tas, 45, 0), Feuille(tas, 45, 2), Feuille(tas, 45, 4)};
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        for (SArbre* n : f) {
            benchmark::DoNotOptimize(n);
            benchmark::DoNotOptimize(n->Satisfait(Jamais));
        }
    }
    Compte(state, avant, 0);
}
BENCHMARK(BM_SatisfaitTroisFeuilles);

// Every conjunct is focused, asked and written back (the predicate fails).
void BM_SatisfaitCoordination3(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    SArbre* f[5] = {Feuille(tas, 45, 0), Feuille(tas, 184, 1), Feuille(tas, 45, 2), Feuille(tas, 155, 3),
                    Feuille(tas, 45, 4)};
    SArbre* c = TroisConjoints(tas, f);
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(c->Satisfait(Jamais));
    }
    // Goal: the three plain queries of BM_SatisfaitTroisFeuilles + 20 ns.
    Compte(state, avant, 20);
}
BENCHMARK(BM_SatisfaitCoordination3);

void BM_ConstruitTroisConjoints(benchmark::State& state)
{
    Tas feuilles(1 << 20, 1 << 20);
    SArbre* f[5] = {Feuille(feuilles, 45, 0), Feuille(feuilles, 184, 1), Feuille(feuilles, 45, 2),
                    Feuille(feuilles, 155, 3), Feuille(feuilles, 45, 4)};
    Tas tas(1 << 24, 1 << 24);
    int compte = 0;
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TroisConjoints(tas, f));
        // The pool goes back to empty now and then, as after a sentence.
        if (++compte == 20000) {
            compte = 0;
            tas.Vide();
        }
    }
    Compte(state, avant, 1000);
}
BENCHMARK(BM_ConstruitTroisConjoints);

// "a, b et c" of nouns of a given number each.
SArbre* TroisGroupes(Tas& tas, uint8_t n0, uint8_t n1, uint8_t n2)
{
    const uint8_t nombres[3] = {n0, n1, n2};
    SArbre* f[5];
    for (int i = 0; i < 5; ++i) {
        Mot* m = new (&tas) Mot_AvecMorpho();
        m->MetsCategorie(i % 2 == 0 ? 45 : (i == 1 ? 184 : 155));
        m->MetsDebut(i);
        m->MetsFin(i + 1);
        m->MetsPoids(128);
        if (i % 2 == 0) m->ImposeNombreOctet(nombres[i / 2]);
        f[i] = new (&tas) SArbre(m, &tas);
    }
    return TroisConjoints(tas, f);
}

// The first call computes the number from the determiner, the coordinators
// and the conjuncts; fresh coordinations are made in batches outside the
// timing.
void BM_NombrePremierAppelTroisConjoints(benchmark::State& state)
{
    constexpr int kLot = 4096;
    Tas tas(1 << 24, 1 << 24);
    std::vector<SArbre*> lot;
    auto remplit = [&] {
        tas.Vide();
        lot.clear();
        for (int i = 0; i < kLot; ++i) lot.push_back(TroisGroupes(tas, 1, 1, 1));
    };
    remplit();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lot[i]->DonneNombreOctet());
        if (++i == kLot) {
            state.PauseTiming();
            remplit();
            i = 0;
            state.ResumeTiming();
        }
    }
    state.counters["ns_objectif"] = 200;
}
BENCHMARK(BM_NombrePremierAppelTroisConjoints);

void BM_NombreGarde(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    SArbre* c = TroisGroupes(tas, 1, 2, 1);
    c->DonneNombreOctet();
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) {
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(c->DonneNombreOctet());
    }
    Compte(state, avant, 5);
}
BENCHMARK(BM_NombreGarde);

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

bool MemeCategorieAvecDeterminant(const SArbre* modele, const SArbre* candidat, const SArbre*, int)
{
    return candidat->DonneCategorie() == modele->DonneCategorie() && candidat->ADeterminant();
}

// "le chat mange la souris et le chien un os": parsed, the second conjunct
// completed with a copy of the verb, the whole analysed.
void BM_PhraseAvecEllipse(benchmark::State& state)
{
    Analyseur::InitialiseTables();
    TestsEllipse tests;
    tests.peutRemplacerFils = MemeCategorieAvecDeterminant;
    InstalleTestsEllipse(&tests);
    Analyseur analyseur;
    ControleurMuet controleur;
    const uint16_t categories[] = {53, 45, 151, 53, 45, 155, 53, 45, 53, 45};
    for (auto _ : state) {
        analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 10);
        for (int i = 0; i < 10; ++i) {
            Mot* m = new (analyseur.DonneTas()) Mot();
            m->MetsCategorie(categories[i]);
            m->MetsDebut(i);
            m->MetsFin(i + 1);
            m->MetsPoids(128);
            analyseur.AjouteFeuille(m);
        }
        benchmark::DoNotOptimize(analyseur.Analyse());
        analyseur.TerminePhrase();
    }
    InstalleTestsEllipse(nullptr);
    state.counters["ns_objectif"] = 2e6;
}
BENCHMARK(BM_PhraseAvecEllipse)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
