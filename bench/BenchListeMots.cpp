// The word-list tab taking 5,000 joker results and sorting them by the word
// (prendsResultats), beside sorting the same words with the base library's
// localised comparison alone: the goal is at most 30 ms and twice the bare
// sort.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/TexoDefs.h"
#include "dictionaries/window/onglets/TabAnagrammes.h"
#include "platform/strings/Collation.h"

namespace {

constexpr int kNbLignes = 5000;

// Words of 4 to 9 letters, some accented or capitalised, in a fixed order.
struct Resultats {
    Resultats()
    {
        std::mt19937 alea(282);
        const std::u16string lettres = u"abcdefghijklmnopqrstuvwxyzéèàçô";
        for (int i = 0; i < kNbLignes; ++i) {
            std::u16string mot;
            const int n = 4 + static_cast<int>(alea() % 6);
            for (int k = 0; k < n; ++k) mot += lettres[alea() % lettres.size()];
            if (i % 7 == 0) mot[0] = static_cast<char16_t>(mot[0] - 32 * (mot[0] < 0x80));
            CtrlDictionnaires::Fiche f;
            f.noMot = i + 1;
            auto l = std::make_unique<CtrlDictionnaires::MotResultat>(f);
            l->monTexte = UniChaine(reinterpret_cast<const UniChar*>(mot.data()), static_cast<int>(mot.size()));
            l->maCategorie = UniChaine("n.", UniChaine::kCodageUTF8);
            l->maCategoriePourTri = l->maCategorie;
            l->maFrequence = static_cast<std::int32_t>(alea() % 1000) - 100;
            mots.push_back(mot);
            liste.push_back(l.get());
            lignes.push_back(std::move(l));
        }
    }
    std::vector<std::u16string> mots;
    CtrlDictionnaires::ListeResultats liste;
    std::vector<std::unique_ptr<CtrlDictionnaires::MotResultat>> lignes;
};

Resultats& LesResultats()
{
    static Resultats r;
    return r;
}

void BM_PrendsResultatsTries(benchmark::State& state)
{
    Resultats& r = LesResultats();
    TabAnagrammes tab;
    for (auto _ : state) {
        tab.prendsResultats(&r.liste);
        benchmark::DoNotOptimize(tab.numberOfRowsInTableView());
    }
}
BENCHMARK(BM_PrendsResultatsTries)->Unit(benchmark::kMillisecond);

void BM_TriCollationSeule(benchmark::State& state)
{
    Resultats& r = LesResultats();
    for (auto _ : state) {
        std::vector<std::u16string> mots = r.mots;
        std::stable_sort(mots.begin(), mots.end(), [](const std::u16string& a, const std::u16string& b) {
            return plat::CompareLocaliseSansCasse(a, b) < 0;
        });
        benchmark::DoNotOptimize(mots.data());
    }
}
BENCHMARK(BM_TriCollationSeule)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
