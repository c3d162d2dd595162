// The definitions article of an entry of 30 senses with locutions, from a
// definitions file of our own: its definitions part translated into marked
// text, converted into the articles' model and written as the "def"
// article (goal: 300 us), beside the definitions reader's own rendering of
// the same entry (DecodeDefinitions) in the same run (goal: at most twice
// its time); and the "loc" article written again from the held model
// (goal: 80 us). The reader renders its stream's locutions block; the
// converter reads 30 coded locutions of our own after the translation.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/DefinitionsTrenteSensBanc.h"
#include "bench/RapportRatio.h"
#include "dictionaries/articles/XMLConvertisseurDefinitions.h"

namespace {

using banc_trente_sens::Banc;
using banc_trente_sens::kEntree;

Banc& LeBanc()
{
    static Banc banc;
    return banc;
}

const UniChaine kVedette("chat", UniChaine::kCodageUTF8);

void BM_DecodeDefinitionsLecteur(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("the entry cannot be coded");
        return;
    }
    int longueur = 0;
    for (auto _ : etat) {
        const char* texte =
            b.carnet->Lecteur().DecodeDefinitions(kEntree, &b.lexie, 45, b.chat.EnMot(), longueur, nullptr, nullptr);
        benchmark::DoNotOptimize(texte);
    }
    etat.counters["texte"] = longueur;
}
BENCHMARK(BM_DecodeDefinitionsLecteur)->Unit(benchmark::kMicrosecond);

void BM_ConvertisEtGenereDefinitions(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("the entry cannot be coded");
        return;
    }
    banc_trente_sens::ChronometreArticle(
        etat, [&](XMLConvertisseurDefinitions& c) { return c.ConvertisTexteCode(b.TexteCode(), kVedette); });
}
BENCHMARK(BM_ConvertisEtGenereDefinitions)->Unit(benchmark::kMicrosecond);

void BM_GenereLocutions(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("the entry cannot be coded");
        return;
    }
    XMLConvertisseurDefinitions convertisseur(nullptr, false, false);
    const auto g = convertisseur.ConvertisTexteCode(b.TexteCode(), kVedette);
    for (auto _ : etat) {
        const UniChaine article = g->GenereLocutions(2);
        benchmark::DoNotOptimize(article);
    }
    etat.counters["locutions"] = g->monNbLocutions;
}
BENCHMARK(BM_GenereLocutions)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto nous = rapporteur.TempsFonction("BM_ConvertisEtGenereDefinitions");
    const auto lecteur = rapporteur.TempsFonction("BM_DecodeDefinitionsLecteur");
    if (const auto r = rapport_ratio::Ratio(nous, lecteur))
        std::printf("the definitions article takes %.2f times the reader's own rendering (goal: at most 2)\n", *r);
    return 0;
}
