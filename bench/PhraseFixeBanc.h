#pragma once
// The fixture of the benches of a finished tree's validation: the
// predicates and the sentence passes installed, the known lexemes numbered
// 20000 + n, and nodes of one-token readings (masculine singular, third
// person, the moods given, weight 128) of a lexeme of their own in the pool;
// and the timed validation of a complete tree.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

struct PhraseFixeBanc {
    PhraseFixeBanc()
    {
        InstallePredicats();
        InitialiseReglesPhrase();
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (int i = 1; i < kNbLexiesConnues; ++i) numeros[static_cast<std::size_t>(i)] = 20000u + i;
        ChargeTableLexiesConnues(numeros);
    }
    ~PhraseFixeBanc() { OublieTableLexiesConnues(); }
    PhraseFixeBanc(const PhraseFixeBanc&) = delete;
    PhraseFixeBanc& operator=(const PhraseFixeBanc&) = delete;

    SArbre* Noeud(uint16_t categorie, int debut, uint16_t modes = 0, int32_t noLexie = 7)
    {
        lexies.emplace_back(&tas, categorie, std::vector<TraitLexie>{}, std::vector<SememeLexie>{}, noLexie);
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexies.back());
        m->MetsPoids(128);
        m->genre = 1;
        m->nombre = 1;
        m->personnes = 4;
        m->modes = modes;
        return new (&tas) SArbre(m, &tas);
    }

    Tas tas{1 << 18, 1 << 18};
    std::deque<LexieEssaiMot> lexies;
};

// The validation of the complete tree of root `racine`, timed (an error
// when the fixture tree is refused); `objectif` is the goal in ns.
inline void ChronometreValidation(benchmark::State& state, SArbre* racine, int objectif)
{
    if (!ValidePhrase(racine, true)) {
        state.SkipWithError("the fixture tree is refused");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ValidePhrase(racine, true));
        benchmark::ClobberMemory();
    }
    state.counters["ns_objectif"] = objectif;
}
