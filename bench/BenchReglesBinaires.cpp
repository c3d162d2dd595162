// The generated binary rule table: its generation at build (goal: at most
// 2 s), the pair index built over it (goal: at most 50 ms; pairs and runs
// reported), and the analysis of the French Debian Reference sentences with
// it (every condition not written yet refuses) beside the analyser's small
// built-in table, one core each, in the same run: sentences a second, the
// figure later changes to the rule base compare with. Without the text
// (installed by scripts/test) or the lexicon the analyses are skipped.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "base/containers/IterListe.h"
#include "bench/CellulesReference.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/DrapeauxFonction.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "engine/words/ClassesCategories.h"

namespace {

using cellules_reference::DonneBanc;

void BM_GenerationTable(benchmark::State& etat)
{
    const std::string commande = std::string("\"") + ELVORIN_GENERATEUR_REGLES + "\" " + ELVORIN_ENTREES_REGLES +
                                 " \"" + ELVORIN_DOSSIER_BANC_REGLES + "\"";
    for (auto _ : etat) {
        if (std::system(commande.c_str()) != 0) {
            etat.SkipWithError("the generator failed");
            return;
        }
    }
}
BENCHMARK(BM_GenerationTable)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ConstructionIndex(benchmark::State& etat)
{
    InitialiseClassesCategories();
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    IndexReglesParPaire index;
    for (auto _ : etat) {
        if (!index.Construis(regles, nb + 1, DrapeauxFonction.data())) {
            etat.SkipWithError("the index refused the table");
            return;
        }
        benchmark::DoNotOptimize(index.DonneNbPaires());
    }
    etat.counters["regles"] = static_cast<double>(index.DonneNbRegles());
    etat.counters["paires"] = static_cast<double>(index.DonneNbPaires());
    etat.counters["series"] = static_cast<double>(index.DonneTailleSeries());
    etat.counters["capacite"] = static_cast<double>(index.DonneCapacite());
}
BENCHMARK(BM_ConstructionIndex)->Unit(benchmark::kMillisecond);

// The sentences a second of one analyser with the table installed.
void Analyse(benchmark::State& etat, const RegleBinaire* table)
{
    cellules_reference::Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    Analyseur a;
    a.Initialise();
    InstalleReglesBinaires(table);
    ConstruisListesReglesParPaire();
    std::size_t i = 0;
    std::size_t n = 0;
    for (auto _ : etat) {
        a.CorrigePhrase(nullptr, banc.cellules[i].get(), IterListe(nullptr));
        a.TerminePhrase();
        ++n;
        if (++i == banc.cellules.size()) i = 0;
    }
    InstalleReglesBinaires(nullptr);
    ConstruisListesReglesParPaire();
    etat.counters["phrases_par_s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
    etat.counters["phrases"] = static_cast<double>(banc.cellules.size());
}

void BM_AnalyseTableEssai(benchmark::State& etat)
{
    Analyse(etat, nullptr);
}
BENCHMARK(BM_AnalyseTableEssai)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_AnalyseTableGeneree(benchmark::State& etat)
{
    Analyse(etat, DonneReglesBinairesGenerees());
}
BENCHMARK(BM_AnalyseTableGeneree)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
