// The tables of very common words: EstMotVide on the words of a French text
// (goal: at most 40 ns a word), and ContientMotVide on a stretch of 20 words
// none of which is in the tables, so that every word is tested (goal: at
// most 600 ns).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "bench/RapportRatio.h"
#include "engine/framework/MotsVides.h"
#include "engine/words/JetonPhrase.h"

namespace {

// Words of a French sentence, stop words and others.
const char* const kMots[] = {
    "Les"_mr,   "élèves"_mr,   "de"_mr,   "la"_mr,         "classe"_mr,  "sont"_mr,        "allés"_mr, "au"_mr,
    "musée"_mr, "avec"_mr,     "leur"_mr, "professeur"_mr, "et"_mr,      "ils"_mr,         "ont"_mr,   "regardé"_mr,
    "des"_mr,   "tableaux"_mr, "très"_mr, "anciens"_mr,    "pendant"_mr, "aujourd'hui"_mr, "l'"_mr,    "après-midi"_mr,
};
constexpr int kNbMots = sizeof(kMots) / sizeof(kMots[0]);

void BM_EstMotVide(benchmark::State& etat)
{
    CreeTablesMotsVides();
    std::vector<int16_t> longueurs;
    for (const char* m : kMots) longueurs.push_back(static_cast<int16_t>(std::char_traits<char>::length(m)));
    int i = 0;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(EstMotVide(kMots[i], longueurs[i], 2));
        if (++i == kNbMots) i = 0;
    }
}
BENCHMARK(BM_EstMotVide);

// Twenty words, none of them in the tables, with two apostrophes.
const char* const kEtendue =
    "Marie regardait attentivement chaque tableau exposé lorsqu’Anne ouvrit brusquement plusieurs fenêtres "
    "tandis qu’un gardien fatigué surveillait discrètement trois visiteurs curieux"_mr;

void BM_ContientMotVide20Mots(benchmark::State& etat)
{
    CreeTablesMotsVides();
    std::string texte = kEtendue;
    std::vector<JetonPhrase> jetons;
    for (std::size_t i = 0; i < texte.size();) {
        std::size_t j = texte.find(' ', i);
        if (j == std::string::npos) j = texte.size();
        JetonPhrase jeton;
        jeton.debut = static_cast<int16_t>(i);
        jeton.longueur = static_cast<int16_t>(j - i);
        jetons.push_back(jeton);
        i = j + 1;
    }
    if (jetons.size() != 20) {
        etat.SkipWithError("the stretch is not of 20 words");
        return;
    }
    bool trouve = false;
    for (auto _ : etat) {
        trouve = ContientMotVide(texte.data(), static_cast<int32_t>(texte.size()), jetons.data(),
                                 static_cast<int32_t>(jetons.size()), 0, 19, 2);
        benchmark::DoNotOptimize(trouve);
    }
    if (trouve) etat.SkipWithError("a word of the stretch is in the tables");
}
BENCHMARK(BM_ContientMotVide20Mots);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto mot = rapporteur.TempsFonction("BM_EstMotVide");
    const auto etendue = rapporteur.TempsFonction("BM_ContientMotVide20Mots");
    std::printf("\n");
    if (mot) std::printf("EstMotVide: %.1f ns a word (goal <= 40 ns: %s)\n", *mot, *mot <= 40.0 ? "met" : "NOT met");
    if (etendue)
        std::printf("ContientMotVide, 20 words: %.1f ns (goal <= 600 ns: %s)\n", *etendue,
                    *etendue <= 600.0 ? "met" : "NOT met");
    return 0;
}
