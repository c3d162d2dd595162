// The test of an adjective placed before its noun (the agreement of the
// anteposed epithet, run first by the epithet condition before a noun) on
// fixture pairs whose readings are filed in the lists of an analyser on the
// compiled lexicon, so that the searches of other and neighbouring readings
// run, with an analyser current so that the weights and marks are written
// (goal: at most 500 ns per call). The adjective has trait 1003, which the
// condition accepts as soon as the agreement passes: the call measures the
// agreement test. Pairs: «joli chat» (one reading), «jolie voile» before the
// masculine reading of a noun of two genders (the conflict marked, the pair
// kept). The rule table's analysis of whole sentences, generated table
// beside the analyser's own, is bench_reglesbinaires (BM_AnalyseTableEssai,
// BM_AnalyseTableGeneree).

#include <benchmark/benchmark.h>

#include "bench/PairesLexique.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"

namespace {

struct Paires : PairesLexique {
    SArbre* joli = nullptr;
    SArbre* nomChat = nullptr;
    SArbre* jolie = nullptr;
    SArbre* voileMasculin = nullptr;

    Paires()
    {
        if (!Ouvre()) return;
        Analex* chat = NouvellePhrase();
        Analex* voile = chat != nullptr ? NouvellePhrase() : nullptr;
        if (voile == nullptr) return;
        joli = Lu(*chat, 51, {{0, 1003, 0}}, 0, 1, "joli");
        nomChat = Lu(*chat, 45, {}, 1, 1, "chat");
        jolie = Lu(*voile, 51, {{0, 1003, 0}}, 0, 2, "jolie");
        voileMasculin = Lu(*voile, 45, {}, 1, 1, "voile");
        Lu(*voile, 45, {}, 1, 2, "voile");
    }
};

Paires& DonnePaires()
{
    static Paires p;
    return p;
}

void Mesure(benchmark::State& etat, SArbre* Paires::*tete, SArbre* Paires::*adjectif, bool attendu)
{
    Paires& p = DonnePaires();
    MesureCondition<&Cond138EpitheteAvantNom>(etat, p.erreur, p.*tete, p.*adjectif, attendu);
}

void BM_EpitheteAnteposeeUneLecture(benchmark::State& etat)
{
    Mesure(etat, &Paires::nomChat, &Paires::joli, true);
}
BENCHMARK(BM_EpitheteAnteposeeUneLecture);

void BM_EpitheteAnteposeeGenreMarque(benchmark::State& etat)
{
    Mesure(etat, &Paires::voileMasculin, &Paires::jolie, true);
}
BENCHMARK(BM_EpitheteAnteposeeGenreMarque);

}  // namespace

BENCHMARK_MAIN();
