// The definitions of our own in the lexicon compiler, beside the whole
// compile of the same run: reading, checking and coding every batch file
// (donnees/definitions, against the lexicon compiled once; goal for the 1,500
// entries: at most 0.5 s, the figure per entry is printed with the estimate
// for 1,500) and the whole compile of the French lexicon from the same
// dictionary (about 6 s), with the definitions file's growth (goal: at most
// 300 KB for the 1,500).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/RapportRatio.h"
#include "engine/lexicon/generateur/CompilateurLexique.h"
#include "engine/lexicon/generateur/DefinitionsLexique.h"
#include "engine/lexicon/generateur/EmetteurLexique.h"

namespace {

std::string Variable(const char* nom, const char* defaut)
{
    const char* v = std::getenv(nom);
    return v != nullptr && *v != 0 ? v : defaut;
}

const std::string kHunspell = Variable("ELVORIN_HUNSPELL_DIR", ELVORIN_HUNSPELL_BANC);
const std::string kCorrespondances = ELVORIN_CORRESPONDANCES_BANC;
const std::string kFrequences = ELVORIN_FREQUENCES_BANC;

// The whole compile: reading, analysis (the definitions' checks and coding
// included) and the files' bytes.
struct Compilation {
    CompilateurLexique compilateur;
    std::unique_ptr<EmetteurLexique> emetteur;
    Compilation()
    {
        compilateur.Lis(kHunspell + "/fr.aff", kHunspell + "/fr.dic", kCorrespondances);
        compilateur.LisDefinitions(kCorrespondances + "/definitions");
        if (!kFrequences.empty()) compilateur.LisFrequences(kFrequences);
        compilateur.Analyse();
        emetteur = std::make_unique<EmetteurLexique>(compilateur);
        emetteur->Emets();
    }
};

Compilation& Reference()
{
    static Compilation c;
    return c;
}

void BM_CompileLexique(benchmark::State& state)
{
    for (auto _ : state) {
        Compilation c;
        benchmark::DoNotOptimize(c.emetteur->DonneCarnet().size());
    }
}
BENCHMARK(BM_CompileLexique)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DefinitionsSource(benchmark::State& state)
{
    Compilation& c = Reference();
    const LexiqueSource& lexique = c.compilateur.DonneSource();
    const FrequencesLexique* frequences = c.compilateur.DonneFrequences();
    int entrees = 0;
    for (auto _ : state) {
        DefinitionsLexique d;
        d.LisDossier(kCorrespondances + "/definitions");
        if (frequences != nullptr) {
            const auto classement = frequences->ClasseLexemes(lexique, DefinitionsLexique::DonneCategories());
            d.Compile(lexique, &classement);
        } else {
            d.Compile(lexique, nullptr);
        }
        entrees = d.DonneRapport().entrees;
        benchmark::DoNotOptimize(d.DonneFlux().size());
    }
    state.counters["entries"] = entrees;
}
BENCHMARK(BM_DefinitionsSource)->Unit(benchmark::kMillisecond)->Iterations(5);

// The work list's ranking alone (part of the step above).
void BM_ClassementLexemes(benchmark::State& state)
{
    Compilation& c = Reference();
    const FrequencesLexique* frequences = c.compilateur.DonneFrequences();
    if (frequences == nullptr) {
        state.SkipWithError("compiled without word frequencies");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(
            frequences->ClasseLexemes(c.compilateur.DonneSource(), DefinitionsLexique::DonneCategories()).size());
}
BENCHMARK(BM_ClassementLexemes)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    rapport_ratio::RapporteurTemps rapporteur;
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    const RapportDefinitions& r = Reference().compilateur.DonneDefinitions().DonneRapport();
    const auto compile = rapporteur.TempsFonction("BM_CompileLexique");
    const auto definitions = rapporteur.TempsFonction("BM_DefinitionsSource");
    if (compile && definitions && r.entrees > 0) {
        // The step's cost is mostly fixed (the work list's ranking, one pass
        // over the lexicon's forms): the time is the one measured for the
        // entries the files hold today.
        std::printf(
            "definitions step: %.0f ms for %d entries (goal: 500 ms for 1500); whole compile %.0f ms, "
            "ratio %.3f\n",
            *definitions, r.entrees, *compile, *definitions / *compile);
        std::printf("definitions file growth: %ld bytes for %d entries, %.0f KB at that rate for 1500 (goal 300 KB)\n",
                    r.octetsCarnet, r.entrees, r.octetsCarnet / 1024.0 * 1500 / r.entrees);
    }
    benchmark::Shutdown();
    return 0;
}
