// The language test on single sentences, as the lexical stage and the mail
// checks run it. Goal: under 20 microseconds per sentence, with no heap use.
// Each run prints the time per sentence, its ratio to the goal (below 1 meets
// it) and the number of heap allocations per sentence (counted by replacing
// the global operator new in this program).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "base/bytes/IdentificationLangue.h"
#include "bench/CompteurAllocations.h"

namespace {

// Mac Roman sentences of ordinary length in the four languages.
const std::vector<std::string>& Phrases()
{
    static const std::vector<std::string> phrases = {
        "Le chat est sur la table de la cuisine depuis ce matin.",
        "Nous avons re\x8D"
        "u votre lettre et nous vous r\x8Epondrons d\x8Fs que possible.",
        "Il \x8Etait une fois une petite fille qui vivait dans un village pr\x8Fs de la for\x90t.",
        "The weather was cold and the children stayed at home all day long.",
        "We would like to thank you for your help with this difficult project.",
        "El ni\x96o come una manzana en la cocina de su abuela cada tarde.",
        "Los estudiantes llegaron tarde porque el autob\x9Cs no funcionaba.",
        "Die Kinder spielen jeden Tag nach der Schule im Park mit ihren Freunden.",
        "Wir haben gestern einen langen Spaziergang durch die Stadt gemacht.",
        "Les r\x8Esultats de l'\x8Etude seront publi\x8Es dans le prochain num\x8Ero de la revue.",
    };
    return phrases;
}

constexpr double kObjectifSecondes = 20e-6;

void BM_EstLangueTraitee(benchmark::State& state)
{
    CreeProfilsLangues();
    const auto& phrases = Phrases();
    ExtracteurNGrammes extracteur;
    size_t i = 0;
    int64_t oui = 0;
    const uint64_t allocationsAvant = compteur_allocations::Nombre();
    for (auto _ : state) {
        const std::string& p = phrases[i];
        oui += EstLangueTraitee(extracteur, p.data(), static_cast<int32_t>(p.size()));
        if (++i == phrases.size()) i = 0;
    }
    const uint64_t allocations = compteur_allocations::Nombre() - allocationsAvant;
    benchmark::DoNotOptimize(oui);
    state.SetItemsProcessed(state.iterations());
    // Counters inverted from a rate: elapsed seconds / (value * iterations).
    const auto parPhrase = benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert;
    state.counters["us_par_phrase"] = benchmark::Counter(1e-6, parPhrase);
    state.counters["rapport_objectif"] = benchmark::Counter(kObjectifSecondes, parPhrase);
    state.counters["allocations_par_phrase"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EstLangueTraitee);

}  // namespace

BENCHMARK_MAIN();
