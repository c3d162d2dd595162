// The 96 special-form patterns run on one token as the analyser runs them
// (table order, number patterns skipped once disabled, up to a stopping
// match): on a word that matches none, on a time and on a date. The goals
// are at most 300 ns for a word and 1 µs for a time or a date; the reading
// that a match makes is not part of the measure.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "base/bytes/CasseMots.h"
#include "engine/words/TableMotifsFormes.h"
#include "settings/_Reglages.h"

namespace {

int Passe(const char* plie, const char* fin, const char* ecrit, const typContexteMotif& contexte)
{
    int trouves = 0;
    bool nombres = true;
    typResultatMotif r;
    for (int i = 0; i < kNbMotifsFormes; ++i) {
        if (!nombres && TableMotifsFormes[i].categorie == 71) continue;
        if (!LisMotif(i, plie, fin, ecrit, contexte, r)) continue;
        ++trouves;
        if (r.desactiveNombres) nombres = false;
        if (r.arret) break;
    }
    return trouves;
}

void Mesure(benchmark::State& etat, const char* texte)
{
    // The token and what follows it in the sentence.
    const std::string ecrit = texte;
    std::string plie(ecrit.size(), '\0');
    DonneCasse(ecrit.data(), plie.data(), static_cast<int32_t>(ecrit.size()));
    _Reglages reglages{};
    reglages.espacements.espaceAvantUnitesDeMesure = 2;
    typContexteMotif contexte;
    contexte.etat = 6;
    contexte.reglages = &reglages;
    int trouves = 0;
    for (auto _ : etat) {
        trouves = Passe(plie.data(), plie.data() + plie.size(), ecrit.data(), contexte);
        benchmark::DoNotOptimize(trouves);
    }
    etat.counters["lectures"] = trouves;
}

void BM_MotifsMot(benchmark::State& etat)
{
    Mesure(etat, "maison de campagne");
}
BENCHMARK(BM_MotifsMot)->Unit(benchmark::kNanosecond);

void BM_MotifsHeure(benchmark::State& etat)
{
    Mesure(etat, "14 h 30 demain");
}
BENCHMARK(BM_MotifsHeure)->Unit(benchmark::kNanosecond);

void BM_MotifsDate(benchmark::State& etat)
{
    Mesure(etat, "25/12/2010 au soir");
}
BENCHMARK(BM_MotifsDate)->Unit(benchmark::kNanosecond);

void BM_MotifsNombre(benchmark::State& etat)
{
    Mesure(etat, "1 000 euros");
}
BENCHMARK(BM_MotifsNombre)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
