// The query interface's articles on the compiled lexicon, through the
// article services the application installs. Prints at the end:
//   - the synonyms article of «maison» (goal: at most 1 ms);
//   - a multi-word article served from the cache (goal: at most 20 µs, one
//     copy) beside the same article computed anew in the same run;
//   - the median time of a random word of kind 3, a country, a region or an
//     island (goal: at most 5 ms), beside the plain draw of a lexeme.
// Without the compiled lexicon the benchmarks are skipped.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/LexiqueBanc.h"
#include "bench/RapportRatio.h"
#include "dictionaries/HasardDicos.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/ServicesArticlesDico.h"
#include "dictionaries/articles/CacheMultiMots.h"
#include "dictionaries/articles/ServicesArticlesInterface.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/TableLexiesConnues.h"

namespace {

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

struct Banc {
    InterfaceAnalex interface;
    std::unique_ptr<IndexAnalogies> index;
    bool pret = false;
};

Banc& LeBanc()
{
    static Banc* banc = [] {
        auto* b = new Banc();
        if (!lexique_banc::InstalleLexique(b->index)) return b;
        ServicesArticlesDico::Installe(DonneServicesArticlesInterface());
        b->pret = b->interface.DonneAnalex() != nullptr;
        return b;
    }();
    return *banc;
}

void BM_SynonymesMaison(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    const UniChaine maison = U("maison");
    int nb = 0;
    for (auto _ : etat) benchmark::DoNotOptimize(b.interface.GenereArticleSynonymes(maison, &nb, nullptr));
    etat.counters["mots"] = nb;
}
BENCHMARK(BM_SynonymesMaison)->Unit(benchmark::kMicrosecond);

// Arg 0: from the cache; 1: computed anew (the cache emptied first).
void BM_MultiMots(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    const UniChaine requete = U("pomme terre");
    const bool anew = etat.range(0) == 1;
    CacheMultiMots::Vide();
    benchmark::DoNotOptimize(ServicesArticlesInterface::DonneMultiMots(b.interface, requete, 0, b.index.get()));
    for (auto _ : etat) {
        if (anew) CacheMultiMots::Vide();
        benchmark::DoNotOptimize(ServicesArticlesInterface::DonneMultiMots(b.interface, requete, 0, b.index.get()));
    }
    CacheMultiMots::Vide();
}
BENCHMARK(BM_MultiMots)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The median of the draws' times, in ms, per argument (0: a word of kind
// 3; 1: the plain draw of a lexeme).
double gMedianes[2] = {-1, -1};

void BM_MotAuHasard(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    const bool simple = etat.range(0) == 1;
    HasardDicos::Seme(275);
    std::vector<double> temps;
    for (auto _ : etat) {
        const auto debut = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(simple ? b.interface.DonneMotAuHasard() : b.interface.DonneMotAuHasard(3));
        temps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
    }
    if (temps.empty()) return;
    std::sort(temps.begin(), temps.end());
    gMedianes[simple ? 1 : 0] = temps[temps.size() / 2];
    etat.counters["mediane_ms"] = temps[temps.size() / 2];
}
BENCHMARK(BM_MotAuHasard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    if (const auto s = rapporteur.TempsFonction("BM_SynonymesMaison"))
        std::printf("synonyms article of «maison»: %.3f ms (goal: at most 1 ms)\n", *s / 1000.0);
    const auto cache = rapporteur.Temps("BM_MultiMots/0");
    const auto anew = rapporteur.Temps("BM_MultiMots/1");
    if (cache && anew && *cache > 0)
        std::printf(
            "multi-word article from the cache: %.2f µs (goal: at most 20 µs), computed anew %.2f µs, "
            "ratio %.0f\n",
            *cache, *anew, *anew / *cache);
    if (gMedianes[0] >= 0 && gMedianes[1] >= 0)
        std::printf("random word of kind 3: median %.3f ms (goal: at most 5 ms), plain draw of a lexeme %.3f ms\n",
                    gMedianes[0], gMedianes[1]);
    return 0;
}
