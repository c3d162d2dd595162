// The application's documents: 1,000 replacements in one editing batch
// then its end (one change announced, one undo step), and opening the
// example text as a plain-text document with its window. Goals are
// absolute: ≤ 5 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "app/shell/TexoDocument.h"
#include "base/text/UniChaine.h"

namespace {

const std::string& Exemple()
{
    static const std::string chemin = std::string(ELVORIN_SOURCE_BANC) + "/../exemples/texte.txt";
    return chemin;
}

void MilleRemplacementsEnUnLot(benchmark::State& etat)
{
    std::string texte;
    for (int i = 0; i < 1000; ++i) texte += "Il lit son 19ème carnet. ";
    for (auto _ : etat) {
        etat.PauseTiming();
        TexoDocument doc;
        doc.windowControllerDidLoadNib();
        doc.textView->replaceCharactersInRange(0, 0, std::u16string(UniChaine(texte, UniChaine::kCodageUTF8).Vue()));
        etat.ResumeTiming();
        // Each sentence is 25 units; «19ème» starts at 11 and becomes «19e».
        for (std::int32_t i = 999; i >= 0; --i) doc.replaceTextRangeFrom(i * 25 + 11, i * 25 + 16, "19e");
        doc.finaliseEdition();
        etat.PauseTiming();
        if (doc.textView->NombreChangementsAnnonces() != 1) etat.SkipWithError("more than one change announced");
        etat.ResumeTiming();
    }
}
BENCHMARK(MilleRemplacementsEnUnLot)->Unit(benchmark::kMillisecond);

void OuvreLExemple(benchmark::State& etat)
{
    for (auto _ : etat) {
        TexoDocument doc;
        int erreur = 0;
        if (!doc.readFromURL(Exemple(), TexoDocument::kTypeTexte, &erreur)) etat.SkipWithError("unreadable");
        doc.windowControllerDidLoadNib();
        benchmark::DoNotOptimize(doc.textLength());
    }
}
BENCHMARK(OuvreLExemple)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
