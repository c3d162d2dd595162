// The analogy index on a written file of 90,352 lexemes and 100,000 entries
// (and as many written forms). Prints at the end, each beside a peer of the
// same run:
//   - IndexAnalogies::ChercheParNumero of a lexeme with its entries (goal:
//     at most 5 us), against a std::map lookup of the same keys held in
//     memory;
//   - IndexAnalogies::ChercheParTexte of a word with its entries (goal: at
//     most 5 us), against the same in a std::map of the forms;
//   - writing the whole index (goal: at most 1 s), against copying its
//     entries into the writer's input.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/io/EcrivainIndexAnalogies.h"
#include "bench/RapportRatio.h"
#include "dictionaries/IndexAnalogies.h"

namespace {

namespace fs = std::filesystem;

// The same count serves lexemes and written forms. With 100,000 entries dealt out in turn, the
// first 9,648 lexemes receive two entries and the others one.
constexpr std::uint32_t kNbLexies = 90352;
constexpr std::uint32_t kNbEntrees = 100000;

// The maps are the peers that the index is measured against, and also the source the index file is
// written from. The two vectors repeat the map keys in shuffled order, so a look-up benchmark can
// take its next key without searching for it.
struct Donnees {
    std::map<std::uint32_t, std::vector<bdx::EntreeAnalogie>> parNumero;
    std::map<std::string, std::vector<bdx::EntreeAnalogie>> parForme;
    std::vector<std::uint32_t> numeros;
    std::vector<std::string> formes;
};

// Built once, on the first call, from a fixed seed; the index and its peers therefore work on the
// same data.
const Donnees& LesDonnees()
{
    static const Donnees d = [] {
        Donnees r;
        std::mt19937 hasard(90352);
        const char* syllabes[] = {"ma", "son", "pom", "mi", "er", "ti", "ra", "lu", "ne", "té", "ou", "ch"};
        // The numbers run 1, 12, 23 and so on up to 993,862: distinct, but with gaps between them.
        for (std::uint32_t i = 0; i < kNbLexies; ++i) r.numeros.push_back(1 + i * 11);
        for (std::uint32_t i = 0; i < kNbEntrees; ++i) {
            bdx::EntreeAnalogie e;
            e.monNoMot = hasard() % 1000000;
            e.monType = static_cast<std::uint8_t>(1 + hasard() % 13);
            e.monNumero = static_cast<std::uint16_t>(hasard() % 50);
            // The remainder deals the entries round the lexemes: entry 90,352 goes back to the
            // first number.
            r.parNumero[r.numeros[i % kNbLexies]].push_back(e);
        }
        // Two to five syllables are joined at random and a word may come up twice, so the loop
        // counts the distinct forms in the map, not the draws. The right side of the assignment is
        // evaluated first: the size used as an index is the one before the insertion, at most
        // 90,351. A repeated word just has its entries replaced.
        while (r.parForme.size() < kNbLexies) {
            std::string f;
            for (unsigned k = 2 + hasard() % 4; k > 0; --k) f += syllabes[hasard() % 12];
            r.parForme[f] = r.parNumero[r.numeros[r.parForme.size()]];
        }
        for (const auto& [f, v] : r.parForme) r.formes.push_back(f);
        // Without the shuffles the look-ups would follow the key order of the maps, where
        // neighbouring keys make for easier searches.
        std::shuffle(r.formes.begin(), r.formes.end(), hasard);
        std::shuffle(r.numeros.begin(), r.numeros.end(), hasard);
        return r;
    }();
    return d;
}

// Walking the maps hands the lexemes and forms to the writer in ascending key order, without
// duplicates.
bdx::EcrivainIndexAnalogies Ecrivain()
{
    const Donnees& d = LesDonnees();
    bdx::EcrivainIndexAnalogies e;
    for (const auto& [no, v] : d.parNumero) e.AjouteLexie(no, v.size(), 0, v);
    for (const auto& [f, v] : d.parForme) e.AjouteForme(f, v);
    return e;
}

// Written on the first call. The process number in the name keeps two simultaneous runs from
// sharing a file; main removes it at the end.
const std::string& Fichier()
{
    static const std::string chemin = [] {
        const fs::path p = fs::temp_directory_path() / ("banc-analogies-" + std::to_string(::getpid()) + ".psi");
        Ecrivain().EcrisFichier(p.string());
        return p.string();
    }();
    return chemin;
}

IndexAnalogies& Index()
{
    static IndexAnalogies index(Fichier());
    return index;
}

void BM_ChercheParNumero(benchmark::State& state)
{
    // The first call of Index() builds the data and writes the file. It stands before the loop so
    // that none of this is timed, and the result list is likewise allocated once.
    IndexAnalogies& index = Index();
    const std::vector<std::uint32_t>& numeros = LesDonnees().numeros;
    bdx::ListeEntreesAnalogie entrees(bdx::kCapaciteEntreesAnalogie);
    std::size_t i = 0;
    for (auto _ : state) {
        std::uint64_t total = 0;
        benchmark::DoNotOptimize(index.ChercheParNumero(numeros[i], &entrees, &total, nullptr));
        // Goes back to 0 after the last key with a comparison, which spares the timed loop a
        // division.
        i = i + 1 == numeros.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_ChercheParNumero)->Unit(benchmark::kMicrosecond);

void BM_MapParNumero(benchmark::State& state)
{
    const Donnees& d = LesDonnees();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto it = d.parNumero.find(d.numeros[i]);
        // The iterator needs no test against end(), since the numbers asked for are all keys of
        // the map. Reading the size makes the look-up reach the entries' vector.
        benchmark::DoNotOptimize(it->second.size());
        i = i + 1 == d.numeros.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_MapParNumero)->Unit(benchmark::kMicrosecond);

void BM_ChercheParTexte(benchmark::State& state)
{
    IndexAnalogies& index = Index();
    const std::vector<std::string>& formes = LesDonnees().formes;
    bdx::ListeEntreesAnalogie entrees(bdx::kCapaciteEntreesAnalogie);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.ChercheParTexte(formes[i], &entrees));
        i = i + 1 == formes.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_ChercheParTexte)->Unit(benchmark::kMicrosecond);

void BM_MapParTexte(benchmark::State& state)
{
    const Donnees& d = LesDonnees();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto it = d.parForme.find(d.formes[i]);
        benchmark::DoNotOptimize(it->second.size());
        i = i + 1 == d.formes.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_MapParTexte)->Unit(benchmark::kMicrosecond);

void BM_EcritIndex(benchmark::State& state)
{
    // The writer is filled before the loop, so the time is that of Octets() alone, without the
    // filling or any disk write.
    const bdx::EcrivainIndexAnalogies e = Ecrivain();
    for (auto _ : state) benchmark::DoNotOptimize(e.Octets().size());
}
BENCHMARK(BM_EcritIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RemplitEcrivain(benchmark::State& state)
{
    // Each round fills a new writer from the maps and destroys it.
    for (auto _ : state) benchmark::DoNotOptimize(Ecrivain().DonneNbLexies());
}
BENCHMARK(BM_RemplitEcrivain)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    // Prints nothing unless both the function and its peer were measured, as when a filter leaves
    // one out. The unit is a mere label, with no conversion here, so it has to agree with the unit
    // of the time returned.
    const auto ligne = [&](const char* quoi, const char* fonction, const char* pair, const char* unite,
                           const char* but) {
        const auto t = rapporteur.TempsFonction(fonction);
        const auto r = rapport_ratio::Ratio(t, rapporteur.TempsFonction(pair));
        if (t && r) std::printf("%s: %.2f %s, %.1f times its peer (goal: %s)\n", quoi, *t, unite, *r, but);
    };
    ligne("ChercheParNumero, 90,352 lexemes", "BM_ChercheParNumero", "BM_MapParNumero", "us", "at most 5 us");
    ligne("ChercheParTexte, 90,352 forms", "BM_ChercheParTexte", "BM_MapParTexte", "us", "at most 5 us");
    ligne("Writing the index, 100,000 entries", "BM_EcritIndex", "BM_RemplitEcrivain", "ms", "at most 1 s");
    fs::remove(Fichier());
    return 0;
}
