// The attachment predicates of adjectives, inverted subjects, noun
// dependants, objects and attributes on fixture nodes: a verb with a subject
// on its left and a direct object on its right, each predicate on a
// dependant after it (before it for the left forms) under the relation that
// walks its longest path, and the inverted-subject test through all its
// weight steps. No peer: the figures stand alone.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/containers/Tas.h"
#include "bench/NoeudsMasquesBanc.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/rattachement/EpreuvesAdjectifsEtSujets.h"
#include "engine/rules/rattachement/RattachementsAdjectifsEtSujets.h"
#include "engine/rules/rattachement/RattachementsObjetsEtAttributs.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using Predicat = ServicesReglesArbre::PredicatTableRattachement;

struct Fixture {
    Fixture()
    {
        // « il voit la maison »: a subject, the verb and its object.
        verbe = NoeudMasques(tas, lexieVerbe, "voit", 1, 1);
        verbe->AjouteFilsEnTete(NoeudMasques(tas, lexiePronomObjet, "la", 2, 0), 74, &tas, 2, 0);
        verbe->AjouteFilsEnTete(NoeudMasques(tas, lexieSujet, "il", 0, 0), 270, &tas, 1, 0);
        inverse = NoeudMasques(tas, lexieVerbe, "dit", 1, 1);
        inverse->AjouteFilsEnTete(NoeudMasques(tas, lexiePronomObjet, "le", 2, 0), 74, &tas, 2, 0);
        apres = NoeudMasques(tas, lexieNom, "maison", 4, 0);
        avant = NoeudMasques(tas, lexieNom, "maison", 0, 0);
        sujet = NoeudMasques(tas, lexieNom, "Paul", 5, 0);
    }
    Tas tas{1 << 16, 1 << 16};
    LexieEssaiMot lexieVerbe{&tas, 151};
    LexieEssaiMot lexiePronomObjet{&tas, 113};
    LexieEssaiMot lexieSujet{&tas, 113};
    LexieEssaiMot lexieNom{&tas, 45};
    SArbre* verbe = nullptr;
    SArbre* inverse = nullptr;
    SArbre* apres = nullptr;
    SArbre* avant = nullptr;
    SArbre* sujet = nullptr;
    // The weights go to the candidate of the current analyser.
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

Fixture& Noeuds()
{
    static Fixture f;
    return f;
}

void Mesure(benchmark::State& state, Predicat p, int relation, bool gauche)
{
    Fixture& f = Noeuds();
    CandidatArbre* c = DonneCandidatCourant();
    for (auto _ : state) {
        c->facteurPoids = 128;
        benchmark::DoNotOptimize(p(f.verbe, gauche ? f.avant : f.apres, relation));
    }
}

// The inverted subject after a verb with a pronoun object and no left
// child, neither at the start nor after a relative word: the 10 % and the
// 80 % steps.
void BM_InversionDuSujetAdmise(benchmark::State& state)
{
    Fixture& f = Noeuds();
    CandidatArbre* c = DonneCandidatCourant();
    for (auto _ : state) {
        c->facteurPoids = 128;
        benchmark::DoNotOptimize(InversionDuSujetAdmise(f.inverse, f.sujet));
    }
    state.counters["poids"] = c->facteurPoids;
}
BENCHMARK(BM_InversionDuSujetAdmise);

struct Cas {
    const char* nom;
    Predicat p;
    int relation;
    bool gauche;
};

const Cas kCas[] = {
    {"RattacheAGauche354", &RattacheAGauche354, 2, true},
    {"RattacheADroite144", &RattacheADroite144, 0, false},
    {"RattacheADroite127", &RattacheADroite127, 0, false},
    {"RattacheAGauche151", &RattacheAGauche151, 0, true},
    {"RattacheADroite434", &RattacheADroite434, 6, false},
    {"RattacheAGauche347", &RattacheAGauche347, 6, true},
    {"RattacheAGauche380", &RattacheAGauche380, 0, true},
    {"RattacheAGauche45", &RattacheAGauche45, 0, true},
    {"RattacheADroite346", &RattacheADroite346, 4, false},
    {"RattacheADroite636", &RattacheADroite636, 6, false},
    {"RattacheAGauche148", &RattacheAGauche148, 1, true},
    {"RattacheAGauche146", &RattacheAGauche146, 2, true},
    {"RattacheADroite634", &RattacheADroite634, 3, false},
    {"RattacheADroite41", &RattacheADroite41, 14, false},
    {"RattacheAGauche41", &RattacheAGauche41, 14, true},
    {"RattacheADroite35", &RattacheADroite35, 6, false},
    {"Rattache108", &Rattache108, 1, true},
    {"RattacheADroite343", &RattacheADroite343, 4, false},
    {"RattacheADroite380", &RattacheADroite380, 1, false},
    {"RattacheADroite379", &RattacheADroite379, 1, false},
    {"RattacheADroite133", &RattacheADroite133, 2, false},
    {"RattacheADroite131", &RattacheADroite131, 0, false},
    {"RattacheADroite112", &RattacheADroite112, 1, false},
    {"RattacheADroite642", &RattacheADroite642, 1, false},
    {"RattacheADroite356", &RattacheADroite356, 1, false},
    {"RattacheADroite64", &RattacheADroite64, 1, false},
    {"RattacheADroite424", &RattacheADroite424, 7, false},
    {"RattacheADroite420", &RattacheADroite420, 7, false},
    {"RattacheADroite469", &RattacheADroite469, 6, false},
    {"RattacheADroite405", &RattacheADroite405, 1, false},
};

const bool kEnregistres = [] {
    for (const Cas& c : kCas)
        benchmark::RegisterBenchmark((std::string("BM_") + c.nom).c_str(),
                                     [c](benchmark::State& state) { Mesure(state, c.p, c.relation, c.gauche); });
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
