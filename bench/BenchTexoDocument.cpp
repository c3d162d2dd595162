// The application's documents: 1,000 replacements in one editing batch
// then its end (one change announced, one undo step), and opening the
// example text as a plain-text document with its window. Goals are
// absolute: ≤ 5 ms each. Their peers in the same run: the same
// replacements straight on a text storage (UTF-8 byte offsets, nothing
// announced), and reading the file's bytes and decoding them.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/shell/TexoDocument.h"
#include "base/text/UniChaine.h"
#include "platform/ui/StockageTexte.h"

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

// The peer: the text storage alone, the sentences being ASCII but for «è»
// (two bytes), so 26 bytes each.
void MilleRemplacementsSurLeStockage(benchmark::State& etat)
{
    std::string texte;
    for (int i = 0; i < 1000; ++i) texte += "Il lit son 19ème carnet. ";
    for (auto _ : etat) {
        etat.PauseTiming();
        plat::ui::StockageTexte stockage;
        stockage.Remplace(0, 0, texte);
        etat.ResumeTiming();
        for (long i = 999; i >= 0; --i) stockage.Remplace(i * 26 + 11, 6, std::string("19e"));
        benchmark::DoNotOptimize(stockage.Texte().size());
    }
}
BENCHMARK(MilleRemplacementsSurLeStockage)->Unit(benchmark::kMillisecond);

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

// The peer: the file's bytes read and decoded.
void LisLExempleBrut(benchmark::State& etat)
{
    for (auto _ : etat) {
        std::ifstream fichier(Exemple(), std::ios::binary);
        std::ostringstream flux;
        flux << fichier.rdbuf();
        const UniChaine texte(flux.str(), UniChaine::kCodageUTF8);
        benchmark::DoNotOptimize(texte.Longueur());
    }
}
BENCHMARK(LisLExempleBrut)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
