// The conditions of the colons, ranges, enumerators, correlatives and
// sentence ends on fixture pairs whose readings are filed in the lists of
// an analyser on the compiled lexicon, so that the searches of other and
// neighbouring readings run, with an analyser current so that the weights
// and marks are written (goal: at most 500 ns per call). Pairs: a verb of
// the imperative before a colon, two numbers in digits
// whose readings carry no value (refused once the compound-number tests,
// run on a saved candidate state, have answered), a symbol
// before a noun at the sentence's start, an interjection before an
// exclamation sign (the measuring analyser holds no sentence: the sign
// does not end one), a comparative adverb after a noun (the coordination
// tried and undone), a sign after a sign. The rule table's analysis of whole
// sentences, generated table beside the analyser's own, is
// bench_reglesbinaires (BM_AnalyseTableEssai, BM_AnalyseTableGeneree).

#include <benchmark/benchmark.h>

#include "bench/PairesLexique.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"

namespace {

struct Paires : PairesLexique {
    SArbre* verbe = nullptr;
    SArbre* deuxPoints = nullptr;
    SArbre* dix = nullptr;
    SArbre* quinze = nullptr;
    SArbre* symbole = nullptr;
    SArbre* nom = nullptr;
    SArbre* interjection = nullptr;
    SArbre* exclamation = nullptr;
    SArbre* nomCorrelatif = nullptr;
    SArbre* adverbe = nullptr;
    SArbre* signe = nullptr;
    SArbre* signeSuivant = nullptr;

    Paires()
    {
        if (!Ouvre()) return;
        Analex* a = NouvellePhrase();
        Analex* b = a != nullptr ? NouvellePhrase() : nullptr;
        Analex* c = b != nullptr ? NouvellePhrase() : nullptr;
        Analex* d = c != nullptr ? NouvellePhrase() : nullptr;
        Analex* e = d != nullptr ? NouvellePhrase() : nullptr;
        Analex* f = e != nullptr ? NouvellePhrase() : nullptr;
        if (f == nullptr) return;
        verbe = Lu(*a, 151, {}, 0, 0, "regardez");
        deuxPoints = Lu(*a, 185, {}, 1, 0, ":");
        dix = Lu(*b, 71, {}, 0, 0, "10");
        quinze = Lu(*b, 71, {}, 1, 0, "15");
        symbole = Lu(*c, 197, {}, 0, 0, "-");
        nom = Lu(*c, 45, {}, 1, 1, "chat");
        interjection = Lu(*d, 1, {}, 0, 0, "oh");
        exclamation = Lu(*d, 180, {}, 1, 0, "!");
        nomCorrelatif = Lu(*e, 45, {}, 0, 1, "chat");
        adverbe = Lu(*e, 37, {}, 1, 0, "aussi");
        signe = Lu(*f, 180, {}, 0, 0, "!");
        signeSuivant = Lu(*f, 185, {}, 1, 0, ":");
    }
};

Paires& DonnePaires()
{
    static Paires p;
    return p;
}

void BM_VerbeDeuxPoints(benchmark::State& etat)
{
    Paires& p = DonnePaires();
    MesureCondition<&Cond125VerbeDeuxPoints>(etat, p.erreur, p.verbe, p.deuxPoints, false);
}
BENCHMARK(BM_VerbeDeuxPoints);

void BM_IntervalleApproximatif(benchmark::State& etat)
{
    Paires& p = DonnePaires();
    MesureCondition<&Cond127IntervalleApproximatif>(etat, p.erreur, p.quinze, p.dix, false);
}
BENCHMARK(BM_IntervalleApproximatif);

void BM_Enumerateur(benchmark::State& etat)
{
    Paires& p = DonnePaires();
    MesureCondition<&Cond135Enumerateur>(etat, p.erreur, p.nom, p.symbole, true);
}
BENCHMARK(BM_Enumerateur);

void BM_Emotion(benchmark::State& etat)
{
    Paires& p = DonnePaires();
    MesureCondition<&Cond218Emotion>(etat, p.erreur, p.interjection, p.exclamation, true);
}
BENCHMARK(BM_Emotion);

void BM_Correlatif(benchmark::State& etat)
{
    Paires& p = DonnePaires();
    MesureCondition<&Cond216Correlatif>(etat, p.erreur, p.nomCorrelatif, p.adverbe, true);
}
BENCHMARK(BM_Correlatif);

void BM_Ponctuation(benchmark::State& etat)
{
    Paires& p = DonnePaires();
    MesureCondition<&Cond221Ponctuation>(etat, p.erreur, p.signe, p.signeSuivant, true);
}
BENCHMARK(BM_Ponctuation);

}  // namespace

BENCHMARK_MAIN();
