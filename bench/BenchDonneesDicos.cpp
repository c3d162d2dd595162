// The etymology, word-history and word-family data readers on written
// files. Prints at the end, each beside a peer of the same run:
//   - DicoDiacro::DonneEtymologies over a file of 10,000 words, per word
//     (goal: at most 30 us), against reading the same word's reference
//     entry alone;
//   - DicoDiacro::DonneLanguesMot once the table is loaded (goal: at most
//     1 us), against a std::unordered_map lookup of the same pairs;
//   - DicoHistorique::DonneHistorique of a word of 10 centuries and 30
//     attestations (goal: at most 50 us), against its counts alone;
//   - the word-family file of 90,352 lexeme rows read whole (goal: at most
//     20 ms), against reading its bytes into memory.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

#include "bench/RapportRatio.h"
#include "dictionaries/DicoDiacro.h"
#include "dictionaries/DicoHistorique.h"
#include "dictionaries/DonneesFamilles.h"
#include "tests/dictionaries/EcrivainDicoDiacro.h"
#include "tests/dictionaries/EcrivainDicoHistorique.h"
#include "tests/dictionaries/EcrivainDonneesFamilles.h"

namespace {

namespace fs = std::filesystem;

// Word numbers run from 1 to kNbMots. The loops below ask for 1 + (m++ % kNbMots), so after 10,000
// they return to 1 and never ask for word 0.
constexpr std::int32_t kNbMots = 10000;
constexpr std::int32_t kNbLexies = 90352;

// The directory is created on the first call and its path kept for the run. The process number in
// its name keeps two runs at the same time from writing over each other's files.
const fs::path& Dossier()
{
    static const fs::path d = [] {
        fs::path p = fs::temp_directory_path() / ("banc-donnees-dicos-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return d;
}

// 10,000 words, each with two references: a decomposition of two words and
// a source of two etymons with their language and sense, and its languages.
DicoDiacro& Diacro()
{
    // Built once, by whichever benchmark calls first. The callers do so before their timed loop,
    // so writing the file is not measured, and they all share this one reader.
    static std::unique_ptr<DicoDiacro> d = [] {
        using E = EcrivainDicoDiacro;
        E e;
        // Forms 0 to 499: the second argument of E::M below is reduced modulo 500 to stay within
        // them.
        for (int i = 0; i < 500; ++i) e.textes[1].push_back("forme" + std::to_string(i));
        e.textes[3] = {"", "un sens", "un autre sens"};
        e.textes[5] = {"", "latin", "grec", "francique"};
        e.langues = {{"", ""}, {"", "latin", 0, 1, 0}, {"", "grec", 0, 2, 0}, {"", "francique", 0, 3, 0}};
        // For m = 10, the two etymons take forms 10 and 70, the source takes language 1 + 10 % 3 =
        // 2, and the decomposition takes forms 11 and 12.
        for (std::int32_t m = 1; m <= kNbMots; ++m) {
            E::Source s;
            s.etymons.push_back({E::M(0x0010, static_cast<std::uint32_t>(m % 500)), 0});
            s.etymons.push_back({E::M(0x0010, static_cast<std::uint32_t>((m * 7) % 500)), 1});
            s.langues.push_back({static_cast<std::uint32_t>(1 + m % 3), 0});
            s.sens.push_back({{1, 0, 0, 0}, 0});
            s.sens.push_back({{2, 0, 0, 0}, 0});
            e.sources.push_back({s});
            const auto index = static_cast<std::uint32_t>(e.sources.size() - 1);
            e.motsEtymologies.push_back({0,
                                         E::M(0x0010, static_cast<std::uint32_t>(m % 500)),
                                         {E::M(0x0010, static_cast<std::uint32_t>((m + 1) % 500)),
                                          E::M(0x0010, static_cast<std::uint32_t>((m + 2) % 500))}});
            // Taken between the two pushes, so w is the row of the decomposition and w + 1 the row
            // that carries the source. The two references in renvois rely on this order.
            const auto w = static_cast<std::uint32_t>(e.motsEtymologies.size() - 1);
            e.motsEtymologies.push_back({index, E::M(0x0010, static_cast<std::uint32_t>(m % 500)), {}});
            e.renvois[m] = {2, {{0, index, 0, w}, {0, 0, 0, w + 1}}};
            e.languesMots[m] = {{static_cast<std::uint8_t>(1 + m % 3), 2}, {1, 1}};
        }
        e.Ecris(Dossier() / DicoDiacro::kNomFichier);
        return std::make_unique<DicoDiacro>(UniChemin((Dossier() / DicoDiacro::kNomFichier).string().c_str()));
    }();
    return *d;
}

// The list is built and freed inside the loop, so its cost is part of the time per word.
void BM_DonneEtymologies(benchmark::State& state)
{
    DicoDiacro& d = Diacro();
    std::int32_t m = 0;
    unsigned long n = 0;
    for (auto _ : state) {
        bdx::ListeT<diacro::Etymologie> l;
        d.DonneEtymologies(nullptr, 1 + (m++ % kNbMots), l);
        n += l.DonneTaille();
    }
    state.counters["etymologies"] = static_cast<double>(n) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DonneEtymologies)->Unit(benchmark::kMicrosecond);

// Walks the same sequence of word numbers as BM_DonneEtymologies, so the two averages cover the
// same words.
void BM_NbEtymologies(benchmark::State& state)
{
    DicoDiacro& d = Diacro();
    std::int32_t m = 0;
    for (auto _ : state) benchmark::DoNotOptimize(d.DonneNbEtymologies(1 + (m++ % kNbMots)));
}
BENCHMARK(BM_NbEtymologies)->Unit(benchmark::kMicrosecond);

void BM_DonneLanguesMot(benchmark::State& state)
{
    DicoDiacro& d = Diacro();
    bdx::ListeT<diacro::InfoLangueIndex> l(8);
    // Called before the loop so that the first timed turn does not pay for the loading.
    d.DonneLanguesMot(1, l);  // loads the table
    std::int32_t m = 0;
    for (auto _ : state) {
        // The list is reused from turn to turn and emptied first, so no result carries over to the
        // next word.
        l.Vide();
        benchmark::DoNotOptimize(d.DonneLanguesMot(1 + (m++ % kNbMots), l));
    }
}
BENCHMARK(BM_DonneLanguesMot)->Unit(benchmark::kMicrosecond);

void BM_TableEnMemoire(benchmark::State& state)
{
    std::unordered_map<std::int32_t, std::vector<diacro::InfoLangueIndex>> table;
    // The same pairs as in languesMots, with the two numbers in the other order: word 3 is written
    // there as {1, 2} and {1, 1}, and held here as {2, 1} and {1, 1}.
    for (std::int32_t m = 1; m <= kNbMots; ++m) table[m] = {{2, static_cast<std::uint8_t>(1 + m % 3)}, {1, 1}};
    std::vector<diacro::InfoLangueIndex> l;
    std::int32_t m = 0;
    for (auto _ : state) {
        // clear() keeps the capacity, so after the first turns the copy allocates nothing and the
        // lookup dominates.
        l.clear();
        const auto it = table.find(1 + (m++ % kNbMots));
        if (it != table.end()) l.insert(l.end(), it->second.begin(), it->second.end());
        benchmark::DoNotOptimize(l.data());
    }
}
BENCHMARK(BM_TableEnMemoire)->Unit(benchmark::kMicrosecond);

// A word of 10 centuries of 3 attestations each, with two forms each.
DicoHistorique& Historique()
{
    static std::unique_ptr<DicoHistorique> d = [] {
        EcrivainDicoHistorique e;
        e.auteurs[1] = "*Un auteur*";
        e.sources[1] = {1, {"https://exemple.org"}, "Un titre de source"};
        EcrivainDicoHistorique::Mot mot{0, 3, 1, {}, {}};
        for (std::uint32_t s = 0; s < 10; ++s) {
            EcrivainDicoHistorique::Siecle siecle{10 + s, {}};
            for (std::uint32_t a = 0; a < 3; ++a) {
                // Keys follow one another without overlap: century 0 has 100 to 102, century 9 has
                // 127 to 129, which makes 30 distinct attestations.
                const std::uint32_t cle = 100 + 3 * s + a;
                // The numbers before each form are its offset and length in the quotation: "vnion"
                // is 5 characters at 0, "jour" 4 characters at 6. Changing the text means changing
                // these too.
                e.attestations[cle] = {1, {{0, 0, 5, "vnion"}, {0, 6, 4, "jour"}}, "vnion jour de la citation numéro"};
                siecle.attestations.push_back(cle);
            }
            mot.siecles.push_back(siecle);
        }
        // The benchmarks below ask for this same number, 5.
        e.mots[5] = mot;
        e.Ecris(Dossier() / DicoHistorique::kNomFichier);
        return std::make_unique<DicoHistorique>(UniChemin((Dossier() / DicoHistorique::kNomFichier).string().c_str()));
    }();
    return *d;
}

void BM_DonneHistorique(benchmark::State& state)
{
    DicoHistorique& d = Historique();
    for (auto _ : state) {
        DicoHistorique::Historique h;
        benchmark::DoNotOptimize(d.DonneHistorique(5, &h));
    }
}
BENCHMARK(BM_DonneHistorique)->Unit(benchmark::kMicrosecond);

void BM_ComptesHistorique(benchmark::State& state)
{
    DicoHistorique& d = Historique();
    std::int32_t c1 = 0;
    // Passes null in place of the history and asks only for a count.
    for (auto _ : state) benchmark::DoNotOptimize(d.DonneHistorique(5, nullptr, &c1));
}
BENCHMARK(BM_ComptesHistorique)->Unit(benchmark::kMicrosecond);

const std::string& FichierFamilles()
{
    static const std::string chemin = [] {
        EcrivainDonneesFamilles e;
        // The first three members never repeat between families and end at 89,999. The fourth
        // falls on lexemes spread over the whole range and wraps round: family 12,908 gives 90,356
        // % 90,352 = 4.
        for (std::int32_t f = 0; f < 30000; ++f)
            e.familles.push_back({3 * f, 3 * f + 1, 3 * f + 2, (7 * f) % kNbLexies});
        // Works from familles, so it must come after the loop. The resize then sets the table to
        // exactly kNbLexies rows, whatever the highest lexeme used.
        e.DeduisFamillesDuMot();
        e.famillesDuMot.resize(kNbLexies);
        const fs::path p = Dossier() / DonneesFamilles::kNomFichier;
        e.Ecris(p);
        return p.string();
    }();
    return chemin;
}

// A new reader is built and destroyed on each turn, so the whole load is timed, along with the
// release of its tables.
void BM_ChargeFamilles(benchmark::State& state)
{
    const std::string& chemin = FichierFamilles();
    for (auto _ : state) {
        DonneesFamilles f(chemin);
        benchmark::DoNotOptimize(f.mesFamillesDuMot.DonneTaille());
    }
}
BENCHMARK(BM_ChargeFamilles)->Unit(benchmark::kMillisecond);

void BM_LitOctetsFamilles(benchmark::State& state)
{
    const std::string& chemin = FichierFamilles();
    for (auto _ : state) {
        std::ifstream f(chemin, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration. These
        // iterators give no length in advance, so the vector grows as it reads.
        std::vector<char> o((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(o.data());
    }
}
BENCHMARK(BM_LitOctetsFamilles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    // Nothing is converted here: the unit is only printed, so it must agree with the Unit() given
    // when the benchmark is registered. The time and the ratio are read only once both are known
    // to exist; otherwise the line is left out.
    const auto ligne = [&](const char* quoi, const char* fonction, const char* pair, const char* unite,
                           const char* but) {
        const auto t = rapporteur.TempsFonction(fonction);
        const auto r = rapport_ratio::Ratio(t, rapporteur.TempsFonction(pair));
        if (t && r) std::printf("%s: %.2f %s, %.1f times its peer (goal: %s)\n", quoi, *t, unite, *r, but);
    };
    // Benchmarks are looked up by name as text, so renaming a function means changing it here as
    // well.
    ligne("DonneEtymologies a word", "BM_DonneEtymologies", "BM_NbEtymologies", "us", "at most 30 us");
    ligne("DonneLanguesMot", "BM_DonneLanguesMot", "BM_TableEnMemoire", "us", "at most 1 us");
    ligne("DonneHistorique, 10 centuries, 30 attestations", "BM_DonneHistorique", "BM_ComptesHistorique", "us",
          "at most 50 us");
    ligne("Word families, 90,352 lexeme rows", "BM_ChargeFamilles", "BM_LitOctetsFamilles", "ms", "at most 20 ms");
    // Must stay after the run, since the benchmarks write and read their files there. If none of
    // them used the directory, this call creates it and removes it at once.
    fs::remove_all(Dossier());
    return 0;
}
