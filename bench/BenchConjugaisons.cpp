// The conjugation table article of a filled verb, without a peer: the whole
// article (GenereTableau; goal: at most 200 µs) and the one-line summary of
// its forms (DonneResume; goal: at most 50 µs). Fixture query answers: six
// persons with pronoun, ending and some object pronouns in each of the 40
// slots, the typed word highlighted, the verb's three kinds, notes on each.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/framework/XMLGenerateurConjugaisons.h"
#include "dictionaries/articles/XMLConvertisseurOuvrage.h"
#include "tests/app/framework/RequetesConjugaisonEssai.h"

namespace {

struct Banc {
    Banc()
    {
        for (int i = 0; i < 6; ++i) pronoms.emplace_back(kPronoms[i], UniChaine::kCodageUTF8);
        requetes.sortes[1] = 1;
        requetes.sortes[2] = 2;
        requetes.nbSortes = 3;
        requetes.noteGenerale = UniChaine("Verbe du premier groupe.", UniChaine::kCodageUTF8);
        requetes.noNoteGenerale = 1;
        for (int sorte = 0; sorte < 3; ++sorte) requetes.notes[sorte] = UniChaine("Note.", UniChaine::kCodageUTF8);
        for (int temps = 0; temps < XMLGenerateurConjugaisons::kNbTemps; ++temps) {
            const auto q = XMLGenerateurConjugaisons::DonneRequete(temps);
            std::vector<RequetesConjugaisonEssai::Rangee> lignes;
            for (int p = 0; p < 6; ++p) lignes.push_back({kFormes[p], &pronoms[p], p == 0 ? 1 : 2, 0, p == 3 ? 2 : 0});
            requetes.rangees[{q.auxiliaire, q.mode, q.temps, -1}] = lignes;
        }
        resultat.leMot = lecture.DonneMot();
        generateur = convertisseur.CreeGenerateurConjugaisons(resultat, UniChaine("aime", UniChaine::kCodageUTF8),
                                                              requetes, false, false, 0, 0, 2, 2);
    }

    static constexpr const char* kPronoms[6] = {"j'", "tu", "il", "ns", "vs", "ils"};
    static constexpr const char* kFormes[6] = {"aime", "aimes", "aime", "l'aimons", "aimez", "aiment"};
    std::vector<UniChaine> pronoms;
    LectureEssai lecture{151, "aimer", "aime"};
    InterfaceAnalexAbs::MotResultat resultat;
    RequetesConjugaisonEssai requetes;
    XMLConvertisseurOuvrage convertisseur;
    std::unique_ptr<XMLGenerateurConjugaisons> generateur;
};

void BM_GenereTableau(benchmark::State& state)
{
    Banc banc;
    for (auto _ : state) benchmark::DoNotOptimize(banc.generateur->GenereTableau(5).Longueur());
}
BENCHMARK(BM_GenereTableau)->Unit(benchmark::kMicrosecond);

void BM_DonneResume(benchmark::State& state)
{
    Banc banc;
    for (auto _ : state) {
        std::uint8_t n = 0;
        benchmark::DoNotOptimize(banc.generateur->DonneResume(100000, n).Longueur());
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_DonneResume)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
