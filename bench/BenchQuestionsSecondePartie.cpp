// Two questions of the second part of the rule base that the last conditions
// ask, goals (absolute: no peer exists) <= 150 ns for the particular
// attachments of a noun (EstAttachementParticulier: EstComplementDeNomAdmis)
// and <= 200 ns for the completeness of a clause without its end mark
// (PropositionEstComplete: AdmetFinDePhraseVerbale), on fixture pairs: the
// first rule that fires, a pair that runs through every rule to the last
// pair test, and clauses that end early and late.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

constexpr int32_t kLexie1148 = 51148;

struct Banc {
    Banc() : courant(&analyseur)
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        numeros[1148] = kLexie1148;
        ChargeTableLexiesConnues(numeros);
    }
    ~Banc() { OublieTableLexiesConnues(); }
    Banc(const Banc&) = delete;
    Banc& operator=(const Banc&) = delete;

    SArbre* Noeud(uint16_t categorie, std::vector<TraitLexie> traits, int debut, uint16_t categorieArbre = 0,
                  int32_t noLexie = 7, uint16_t modes = 0)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits), std::vector<SememeLexie>{}, noLexie);
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexies.back());
        m->MetsPoids(128);
        m->genre = 1;
        m->nombre = 1;
        m->modes = modes;
        auto* n = new (&tas) SArbre(m, &tas);
        if (categorieArbre != 0) n->MetsCategorie(categorieArbre);
        return n;
    }

    Tas tas{1 << 16, 1 << 16};
    std::deque<LexieEssaiMot> lexies;
    Analyseur analyseur;
    Analyseur::Courant courant;
};

void Objectif(benchmark::State& state, double ns)
{
    state.counters["ns_objectif"] = ns;
}

// Rule 1 fires at once (a noun group of lexeme 1148 before a node 391 of
// trait 1175); argument 1: a pair of plain nouns that no rule takes, which
// runs every rule and the minutes test.
void BM_AttachementParticulier(benchmark::State& state)
{
    Banc banc;
    const bool premiere = state.range(0) == 0;
    SArbre* q = banc.Noeud(45, {}, 0, 511, premiere ? kLexie1148 : 7);
    SArbre* p = banc.Noeud(45, {T(1175)}, 1, premiere ? 391 : 45);
    if (EstComplementDeNomAdmis(p, q, false) != premiere) {
        state.SkipWithError("the fixture pair does not answer as its rule says");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(EstComplementDeNomAdmis(p, q, false));
        benchmark::ClobberMemory();
    }
    Objectif(state, 150);
}
BENCHMARK(BM_AttachementParticulier)->Arg(0)->Arg(1);

// Argument 0: a clause of category 341 (true at its third step); 1: an
// indicative verb without subject, which reads every test of a clause
// without one and answers false.
void BM_PropositionComplete(benchmark::State& state)
{
    Banc banc;
    const bool courte = state.range(0) == 0;
    SArbre* proposition = banc.Noeud(151, {}, 0, courte ? 341 : 0, 7, 1);
    if (AdmetFinDePhraseVerbale(proposition, nullptr) != courte) {
        state.SkipWithError("the fixture clause does not answer as its step says");
        return;
    }
    CandidatArbre* candidat = DonneCandidatCourant();
    for (auto _ : state) {
        candidat->facteurPoids = 128;
        benchmark::DoNotOptimize(AdmetFinDePhraseVerbale(proposition, nullptr));
        benchmark::ClobberMemory();
    }
    Objectif(state, 200);
}
BENCHMARK(BM_PropositionComplete)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
