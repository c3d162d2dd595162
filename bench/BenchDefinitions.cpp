// Lexeme forms for the dictionaries, against an absolute goal: the feminine
// plural of a noun built from its stem and model (goal: 1 us per form).

#include <benchmark/benchmark.h>

#include "base/containers/Tas.h"
#include "engine/lexicon/Lexie.h"

namespace {

// A noun record with its stem and morphological code and no trait.
class LexieBanc : public Lexie {
public:
    LexieBanc(Tas* tas, int32_t codeMorpho)
    {
        monTas = tas;
        maCategorie = 45;
        monCodeMorpho = codeMorpho;
    }
};

void FormeFlechieNom(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    auto* acteur = new (&tas) LexieBanc(&tas, 2 | (7 << 4));  // model eur/rice, plural in s
    acteur->MetsForme("act", 3);
    acteur->DonneGraphie();
    char forme[256];
    int longueur = 0;
    for (auto _ : etat) {
        acteur->DonneFormeFlechie(0, 2, 2, 0, 0, forme, sizeof forme, longueur);
        benchmark::DoNotOptimize(forme);
        benchmark::DoNotOptimize(longueur);
    }
}
BENCHMARK(FormeFlechieNom);

}  // namespace

BENCHMARK_MAIN();
