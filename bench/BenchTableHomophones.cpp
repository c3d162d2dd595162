// The homophone table: loading and checking its 288 rows (the rows of the
// data file resolved to fixed readings, written to the table format and read
// back with every name resolved; once per process, goal: at most 5 ms), and
// applying it to a reading of trait 1425 whose rows all fail («Ça» before a
// verb, in a real sentence of the compiled lexicon: its two rows tried, no
// reading added; goal: at most 2 µs per call). Without the compiled lexicon
// the second benchmark is skipped.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/PhraseReelle.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/AjustementsHomophones.h"
#include "engine/words/ConditionsHomophones.h"
#include "engine/words/TableHomophones.h"

namespace {

void Enregistre()
{
    InstallePredicats();
    EnregistreConditionsHomophones();
    EnregistreAjustementsHomophones();
}

void BM_ChargeEtVerifieLaTable(benchmark::State& state)
{
    Enregistre();
    std::size_t lignes = 0;
    std::size_t refus = 0;
    for (auto _ : state) {
        std::vector<std::string> refusDonnees;
        const std::vector<uint8_t> octets = TableHomophones::Ecris(TableHomophones::LignesDonnees(&refusDonnees));
        TableHomophones table;
        std::string erreur;
        if (!table.Lis(octets.data(), octets.size(), &erreur)) {
            state.SkipWithError(erreur.c_str());
            return;
        }
        lignes = table.DonneLignes().size();
        refus = refusDonnees.size() + table.DonneRefus().size();
        benchmark::DoNotOptimize(lignes);
    }
    state.counters["lignes"] = static_cast<double>(lignes);
    state.counters["refusees"] = static_cast<double>(refus);
}
BENCHMARK(BM_ChargeEtVerifieLaTable)->Unit(benchmark::kMillisecond);

void BM_LignesQuiEchouentToutes(benchmark::State& state)
{
    Enregistre();
    static PhraseReelle phrase(
        "\x82"
        "a va bien.");
    if (!phrase.erreur.empty()) {
        state.SkipWithError(phrase.erreur.c_str());
        return;
    }
    Mot* ca = nullptr;
    for (Mot* m : phrase.Lectures(0))
        if (m->ATrait(1425)) ca = m;
    if (ca == nullptr) {
        state.SkipWithError("no reading of trait 1425");
        return;
    }
    const std::size_t avant = phrase.Lectures(0).size();
    for (auto _ : state) phrase.analex->AjouteHomophones(ca);
    if (phrase.Lectures(0).size() != avant) state.SkipWithError("a row added a reading");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LignesQuiEchouentToutes)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
