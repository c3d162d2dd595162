// The attachment predicates on fixture nodes, with the candidate state of a
// current analyser (the weight steps run): a relation-set predicate called
// through a function pointer, as the cooccurrence intersection calls the
// table's predicates, over the sixteen relations; and the pronouns 133 and
// 144 before a verb, as its subject (the subject test and the agreement)
// and as the object of an infinitive. No peer.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/containers/Tas.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/rattachement/PredicatsRelations.h"
#include "engine/rules/rattachement/RattachementsCourts.h"
#include "engine/rules/rattachement/RattachementsSujetsCoordinations.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Noeuds {
    SArbre* Noeud(LexieEssaiMot& lexie, const char* forme, int32_t debut, uint16_t genre, uint16_t nombre,
                  uint16_t personnes, uint16_t modes)
    {
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexie);
        m->MetsPoids(128);
        m->genre = genre;
        m->nombre = nombre;
        m->personnes = personnes;
        m->modes = modes;
        m->temps = modes == 1 ? 1 : 0;
        return new (&tas) SArbre(m, &tas);
    }
    Tas tas{1 << 16, 1 << 16};
    LexieEssaiMot verbe{&tas, 151};
    LexieEssaiMot indefini{&tas, 133};
    LexieEssaiMot interrogatif{&tas, 144};
    SArbre* fini = Noeud(verbe, "dort", 1, 0, 1, 4, 1);
    SArbre* infinitif = Noeud(verbe, "dormir", 1, 0, 0, 0, 16);
    SArbre* aucune = Noeud(indefini, "aucune", 0, 2, 1, 4, 0);
    SArbre* qui = Noeud(interrogatif, "qui", 0, 3, 1, 4, 0);
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

Noeuds& Fixture()
{
    static Noeuds n;
    return n;
}

void BM_RelationParPointeur(benchmark::State& state)
{
    ServicesReglesArbre::PredicatTableRattachement p = &RelationEst6Ou14;
    benchmark::DoNotOptimize(p);
    int r = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p(nullptr, nullptr, r));
        r = (r + 1) & 15;
    }
}
BENCHMARK(BM_RelationParPointeur);

template <bool (*P)(SArbre*, SArbre*, int)>
void Predicat(benchmark::State& state, SArbre* tete, SArbre* dependant, int relation)
{
    CandidatArbre* c = DonneCandidatCourant();
    for (auto _ : state) {
        c->facteurPoids = 128;
        benchmark::DoNotOptimize(P(tete, dependant, relation));
    }
}

void BM_RattacheAGauche133Sujet(benchmark::State& state)
{
    Predicat<&RattacheAGauche133>(state, Fixture().fini, Fixture().aucune, 0);
}
BENCHMARK(BM_RattacheAGauche133Sujet);

void BM_RattacheAGauche133Objet(benchmark::State& state)
{
    Predicat<&RattacheAGauche133>(state, Fixture().infinitif, Fixture().aucune, 1);
}
BENCHMARK(BM_RattacheAGauche133Objet);

void BM_RattacheAGauche144Sujet(benchmark::State& state)
{
    Predicat<&RattacheAGauche144>(state, Fixture().fini, Fixture().qui, 0);
}
BENCHMARK(BM_RattacheAGauche144Sujet);

void BM_RattacheAGauche144Objet(benchmark::State& state)
{
    Predicat<&RattacheAGauche144>(state, Fixture().fini, Fixture().qui, 2);
}
BENCHMARK(BM_RattacheAGauche144Objet);

}  // namespace

BENCHMARK_MAIN();
