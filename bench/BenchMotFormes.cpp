// Word readings in motion. Absolute goals (no peer does the same work): the
// 51 forms of a verb <= 10 us, an imposer <= 50 ns, a category label <= 300
// ns, the qualified semantic test on a reading's senses <= 200 ns. The verb's forms come from a record
// whose conjugation the benchmark gives (the compiled lexicon's conjugator
// is measured by the lexicon's own benchmarks).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/containers/TableAscendantsSemantiques.h"
#include "base/containers/Tas.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/Mot_Verbe.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/VerbeEssai.h"

namespace {

void BM_CinquanteEtUneFormes(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    VerbeEssai aimer(&tas, FormesAimer());
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    char tampon[Mot::kTailleTamponTexte];
    for (auto _ : state) {
        int32_t total = 0;
        for (int code = 0; code < 51; ++code) {
            int32_t n = 0;
            v->FormeConjuguee(tampon, sizeof tampon, &n, 0, 0, 0, 0, 0, code, 0);
            total += n;
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["us_objectif"] = 10;
}
BENCHMARK(BM_CinquanteEtUneFormes);

void BM_FormesInversion(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    VerbeEssai aimer(&tas, FormesAimer());
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    char tampon[Mot::kTailleTamponTexte];
    for (auto _ : state) {
        int32_t total = 0;
        for (int code = 0; code < 51; ++code) {
            int32_t n = 0;
            v->FormeConjuguee(tampon, sizeof tampon, &n, 0, 0, 0, 0, 0, code, Mot_Verbe::kFormeInversion);
            total += n;
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["us_objectif"] = 10;
}
BENCHMARK(BM_FormesInversion);

// Number 2 imposed on a verb reading of indicatif and subjonctif présent,
// first person singular (the morphology is set back between calls).
void BM_ImposeNombreVerbe(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    VerbeEssai aimer(&tas, FormesAimer());
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    for (auto _ : state) {
        v->MetsModesCourants(3);
        v->MetsTempsCourants(1);
        v->MetsPersonnesCourantes(1);
        v->Mot::MetsNombreCourant(1);
        benchmark::DoNotOptimize(v->ImposeNombre(2));
    }
    state.counters["ns_objectif"] = 50;
}
BENCHMARK(BM_ImposeNombreVerbe);

void BM_ImposeModeVerbe(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    VerbeEssai aimer(&tas, FormesAimer());
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    for (auto _ : state) {
        v->MetsModesCourants(2);
        v->MetsTempsCourants(2);
        v->MetsPersonnesCourantes(1);
        v->Mot::MetsNombreCourant(1);
        benchmark::DoNotOptimize(v->ImposeMode(1));
    }
    state.counters["ns_objectif"] = 50;
}
BENCHMARK(BM_ImposeModeVerbe);

void BM_ImposeGenreNominal(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    LexieEssaiMot lexie(&tas, 45);
    auto* mot = new (&tas) Mot_AvecMorpho();
    mot->InitialiseAvecMorpho(0, 1, "chat", "chat", 4, 0, &lexie, 3, 1);
    for (auto _ : state) {
        mot->MetsGenreCourant(3);
        benchmark::DoNotOptimize(mot->ImposeGenre(2));
    }
    state.counters["ns_objectif"] = 50;
}
BENCHMARK(BM_ImposeGenreNominal);

// A noun's long label with its gender and number (a pool string each time).
void BM_DonneEtiquetteCategorie(benchmark::State& state)
{
    // The labels go to the record's pool, which the reading itself is not in
    // (the label reads no text of the pool).
    Tas tas(1 << 20, 1 << 20);
    Tas etiquettes(1 << 20, 1 << 20);
    LexieEssaiMot lexie(&etiquettes, 45);
    auto* mot = new (&tas) Mot_AvecMorpho();
    mot->InitialiseAvecMorpho(0, 1, "chat", "chat", 4, 0, &lexie, 1, 1);
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mot->DonneEtiquetteCategorie(2, 1, 1, 0, 0));
        // The pool is emptied now and then, as after a sentence.
        if (++n == 4096) {
            state.PauseTiming();
            etiquettes.Vide();
            n = 0;
            state.ResumeTiming();
        }
    }
    state.counters["ns_objectif"] = 300;
}
BENCHMARK(BM_DonneEtiquetteCategorie);

// Eight senses, the one that answers last, through two levels of ancestors.
void BM_ATraitSemantiqueQualifie(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    const auto ascendant = [](int code, int ancetre) {
        const int k = ancetre - kPremierTraitSemantique;
        TableAscendantsSemantiques[code - kPremierTraitSemantique].mots[8 - k / 64] |= uint64_t{1} << (k % 64);
    };
    ascendant(1750, 1700);
    ascendant(1750, 1600);
    std::vector<SememeLexie> sens;
    for (uint16_t code : {1460, 1470, 1480, 1490, 1500, 1510, 1520, 1750}) sens.push_back(S(0, code));
    LexieEssaiMot lexie(&tas, 45, {}, sens);
    Mot* mot = NouveauMot(tas, lexie);
    for (auto _ : state) benchmark::DoNotOptimize(mot->ATraitSemantiqueQualifie(1600, 0));
    state.counters["ns_objectif"] = 200;
}
BENCHMARK(BM_ATraitSemantiqueQualifie);

}  // namespace

BENCHMARK_MAIN();
