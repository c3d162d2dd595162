// Node queries and segment-boundary word tests, with absolute goals (no peer
// exists): a cached boundary test <= 3 ns and its first computation <= 200
// ns, SArbre::EstEnDebutDePhrase <= 30 ns, SArbre::DonneValeurNombre <= 100
// ns, a composite word test <= 10 ns. The readings have no lexical analyser
// here: the searches of neighbouring readings are left out.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/containers/Tas.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"

namespace {

class MotNombre : public Mot {
public:
    int64_t DonneValeurNombre() const override { return valeur; }
    int64_t valeur = 0;
};

MotNombre* MotDe(Tas& tas, uint16_t categorie, int debut, int64_t valeur = 0)
{
    auto* m = new (&tas) MotNombre();
    m->MetsCategorie(categorie);
    m->MetsDebut(debut);
    m->MetsFin(debut + 1);
    m->MetsPoids(128);
    m->valeur = valeur;
    return m;
}

SArbre* Lie(Tas& tas, SArbre* tete, SArbre* dependant, uint16_t fonction)
{
    CandidatArbre* c = DonneCandidatCourant();
    c->Reinitialise();
    c->categorie = tete->DonneCategorie();
    return new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
}

void BM_FermeSegmentEnCache(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    Mot* point = MotDe(tas, 180, 4);
    benchmark::DoNotOptimize(MotFermeSegment(point));
    for (auto _ : etat) benchmark::DoNotOptimize(MotFermeSegment(point));
}
BENCHMARK(BM_FermeSegmentEnCache);

void BM_FermeSegmentPremierCalcul(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    Mot* guillemet = MotDe(tas, 176, 4);
    for (auto _ : etat) {
        guillemet->MetsCalculFait(1, false);
        benchmark::DoNotOptimize(MotFermeSegment(guillemet));
    }
}
BENCHMARK(BM_FermeSegmentPremierCalcul);

void BM_EstEnDebutDePhrase(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    SArbre* groupe =
        Lie(tas, new (&tas) SArbre(MotDe(tas, 45, 3), &tas), new (&tas) SArbre(MotDe(tas, 53, 2), &tas), 110);
    for (auto _ : etat) benchmark::DoNotOptimize(groupe->EstEnDebutDePhrase());
}
BENCHMARK(BM_EstEnDebutDePhrase);

// Two hundred and three thousand and four.
void BM_DonneValeurNombre(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    SArbre* mille = Lie(tas, new (&tas) SArbre(MotDe(tas, 76, 1, 1001), &tas),
                        new (&tas) SArbre(MotDe(tas, 69, 0, 203), &tas), 186);
    SArbre* nombre = Lie(tas, mille, new (&tas) SArbre(MotDe(tas, 69, 2, 4), &tas), 14);
    for (auto _ : etat) benchmark::DoNotOptimize(nombre->DonneValeurNombre());
}
BENCHMARK(BM_DonneValeurNombre);

void BM_TestComposite(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    Mot* nom = MotDe(tas, 45, 1);
    for (auto _ : etat) benchmark::DoNotOptimize(MotHorsTraits1223a1227(nom));
}
BENCHMARK(BM_TestComposite);

}  // namespace

BENCHMARK_MAIN();
