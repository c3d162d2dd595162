// The attributed text's speed goal: attributes set on 1,000 ranges of a
// 10,000-character text, in a scattered order, at most 5 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/ui/TexteAttribue.h"

namespace {

using namespace plat::ui;

void BM_MilleAttributsSurDixMilleCaracteres(benchmark::State& state)
{
    const std::string texte(10000, 'a');
    AttributsTexte gras;
    gras.police = Police{"serif", 12, true, false};
    AttributsTexte lien;
    lien.lien = "https://exemple.org";
    for (auto _ : state) {
        TexteAttribue t(texte);
        // Ranges of 5 characters every 10, visited with a stride of 7 so
        // that each edit lands among runs already split.
        for (long k = 0; k < 1000; ++k) {
            const long i = (k * 7) % 1000;
            t.MetsAttributs(i * 10 + 2, 5, i % 2 ? gras : lien);
        }
        benchmark::DoNotOptimize(t.Plages().data());
        if (t.Plages().size() != 2001) state.SkipWithError("unexpected runs");
    }
}
BENCHMARK(BM_MilleAttributsSurDixMilleCaracteres)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
