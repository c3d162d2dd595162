// The usage remarks of a word's lexical traits, raised on a one-word link.
// Goals: a word without a usage trait <= 300 ns; a word with three remarks
// (an anglicism to replace, a familiar use, a sensitive word) <= 10 us.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// A word of its own lexeme in a pool that is emptied, and the word made
// again, every kLot calls (its detections fill the pool).
class Banc {
public:
    static constexpr int kLot = 256;

    Banc(std::vector<TraitLexie> traits, std::map<int, std::string> textes, uint16_t marque)
    {
        InstalleDiagnosticsMot();
        lexie = new (&tasLexie) LexieTextesEssai(&tas, 45, std::move(traits));
        lexie->MetsAnalex(&analex);
        lexie->MetsLemme("checker");
        lexie->textes = std::move(textes);
        if (marque != 0) lexie->MetsValeurOctet(marque, 1);
        Refais();
    }
    void Refais()
    {
        tas.Vide();
        mot = new (&tas) MasquesEssai<Mot>();
        mot->Initialise(0, 1, "checker", "checker", 7, 0, lexie);
        mot->MetsCategorie(45);
        lien = typLien{nullptr, new (&tas) SArbre(mot, &tas), 0, 0};
    }
    int Detections() const
    {
        Liste* l = mot->DonneListe(1);
        return l != nullptr ? static_cast<int>(l->Grandeur) : 0;
    }

    Tas tas{1 << 20, 1 << 20};
    AnalexEssaiMot analex;
    // The lexeme lives in a pool of its own, which is never emptied.
    Tas tasLexie{1 << 16, 1 << 16};
    LexieTextesEssai* lexie = nullptr;
    Mot* mot = nullptr;
    typLien lien{};
};

void Mesure(benchmark::State& state, Banc& b, int attendues, double objectifNs)
{
    b.mot->SignaleRemarquesDUsage(&b.lien, false);
    if (b.Detections() != attendues) {
        state.SkipWithError("unexpected number of remarks");
        return;
    }
    b.Refais();
    int n = 0;
    for (auto _ : state) {
        b.mot->SignaleRemarquesDUsage(&b.lien, false);
        if (++n == Banc::kLot) {
            state.PauseTiming();
            b.Refais();
            n = 0;
            state.ResumeTiming();
        }
    }
    state.counters["ns_objectif"] = objectifNs;
}

void BM_MotSansTraitDUsage(benchmark::State& state)
{
    Banc b({}, {}, 0);
    Mesure(state, b, 0, 300);
}
BENCHMARK(BM_MotSansTraitDUsage);

void BM_MotATroisRemarques(benchmark::State& state)
{
    Banc b({T(105), T(164), T(307)}, {{105, "vérifier"_mr}}, 307);
    Mesure(state, b, 3, 10000);
}
BENCHMARK(BM_MotATroisRemarques);

}  // namespace

BENCHMARK_MAIN();
