// The central noun-determiner condition on fixture pairs whose readings are
// filed in the lists of an analyser on the compiled lexicon (so that its
// searches of other and neighbouring readings run), with an analyser current
// so that the weights and marks are written (goal: at most 1 µs per call):
// a determiner before a noun of one reading, and before each of the two
// readings (masculine, refused; feminine, taken) of a noun of two genders.
// The rule table's analysis of whole sentences, generated table beside the
// analyser's own, is bench_reglesbinaires (BM_AnalyseTableEssai,
// BM_AnalyseTableGeneree).

#include <benchmark/benchmark.h>

#include "bench/PairesLexique.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"

namespace {

struct Paires : PairesLexique {
    SArbre* le = nullptr;
    SArbre* nomChat = nullptr;
    SArbre* la = nullptr;
    SArbre* voileMasculin = nullptr;
    SArbre* voileFeminin = nullptr;

    Paires()
    {
        if (!Ouvre()) return;
        Analex* chat = NouvellePhrase();
        Analex* voile = chat != nullptr ? NouvellePhrase() : nullptr;
        if (voile == nullptr) return;
        le = Lu(*chat, 53, {{0, 1066, 0}}, 0, 1, "le");
        nomChat = Lu(*chat, 45, {}, 1, 1, "chat");
        la = Lu(*voile, 53, {{0, 1066, 0}}, 0, 2, "la");
        voileMasculin = Lu(*voile, 45, {}, 1, 1, "voile");
        voileFeminin = Lu(*voile, 45, {}, 1, 2, "voile");
    }
};

Paires& DonnePaires()
{
    static Paires p;
    return p;
}

void Mesure(benchmark::State& etat, SArbre* Paires::*tete, SArbre* Paires::*determinant, bool attendu)
{
    Paires& p = DonnePaires();
    MesureCondition<&Cond110DeterminantNom>(etat, p.erreur, p.*tete, p.*determinant, attendu);
}

void BM_DeterminantNomUneLecture(benchmark::State& etat)
{
    Mesure(etat, &Paires::nomChat, &Paires::le, true);
}
BENCHMARK(BM_DeterminantNomUneLecture);

void BM_DeterminantNomLectureMasculineRefusee(benchmark::State& etat)
{
    Mesure(etat, &Paires::voileMasculin, &Paires::la, false);
}
BENCHMARK(BM_DeterminantNomLectureMasculineRefusee);

void BM_DeterminantNomLectureFeminineAdmise(benchmark::State& etat)
{
    Mesure(etat, &Paires::voileFeminin, &Paires::la, true);
}
BENCHMARK(BM_DeterminantNomLectureFeminineAdmise);

}  // namespace

BENCHMARK_MAIN();
