// Sorting the French word list (Debian package wfrench, /usr/share/dict/french,
// about 346,000 words, shuffled) in collation order:
//   - CompareCollation on the words' Mac Roman bytes;
//   - ICU's ucol_strcoll with the French collator on the words' UTF-16 units.
// Both sorts use the same algorithm (std::stable_sort) on a copy of the same
// shuffled order; the conversions are done once, outside the timing. For
// scale, the same sort with a plain byte comparison (memcmp) shows the part
// of the time that goes to moving through memory whatever the comparison.
// Prints the ratios at the end. Goal: CompareCollation at least 5 times faster
// than ICU.
// Without the word list the program says so and stops.

#include <benchmark/benchmark.h>

#include <unicode/ucnv.h>
#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/bytes/ComparaisonsPliees.h"
#include "bench/RapportRatio.h"

namespace {

constexpr const char* kListeMots = "/usr/share/dict/french";

struct MotMacRoman {
    const char* octets;
    int32_t longueur;
};

struct MotUTF16 {
    const UChar* unites;
    int32_t longueur;
};

// The words of both forms are stored one after the other in one buffer each,
// in the shuffled order, as a loaded word list would be.
struct Donnees {
    std::string macRoman;
    std::u16string utf16;
    std::vector<MotMacRoman> motsMacRoman;  // shuffled
    std::vector<MotUTF16> motsUTF16;        // the same shuffled order
};

const Donnees& Mots()
{
    static const Donnees donnees = [] {
        Donnees d;
        std::ifstream fichier(kListeMots);
        if (!fichier) return d;
        UErrorCode err = U_ZERO_ERROR;
        UConverter* macintosh = ucnv_open("macintosh", &err);
        if (U_FAILURE(err)) return d;
        std::vector<std::string> macRoman;
        std::vector<std::u16string> utf16;
        std::string ligne;
        while (std::getline(fichier, ligne)) {
            if (ligne.empty()) continue;
            err = U_ZERO_ERROR;
            int32_t n = 0;
            u_strFromUTF8(nullptr, 0, &n, ligne.data(), static_cast<int32_t>(ligne.size()), &err);
            std::u16string u(static_cast<size_t>(n), u'\0');
            err = U_ZERO_ERROR;
            u_strFromUTF8(reinterpret_cast<UChar*>(u.data()), n, &n, ligne.data(), static_cast<int32_t>(ligne.size()),
                          &err);
            if (U_FAILURE(err)) continue;
            std::string octets(u.size() * 2 + 1, '\0');
            err = U_ZERO_ERROR;
            const int32_t m = ucnv_fromUChars(macintosh, octets.data(), static_cast<int32_t>(octets.size()),
                                              reinterpret_cast<const UChar*>(u.data()), n, &err);
            if (U_FAILURE(err)) continue;
            octets.resize(static_cast<size_t>(m));
            utf16.push_back(std::move(u));
            macRoman.push_back(std::move(octets));
        }
        ucnv_close(macintosh);
        std::vector<size_t> ordre(macRoman.size());
        for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
        std::shuffle(ordre.begin(), ordre.end(), std::mt19937(20240611));
        std::vector<size_t> debutsMR, debutsU;
        for (const size_t i : ordre) {
            debutsMR.push_back(d.macRoman.size());
            d.macRoman += macRoman[i];
            debutsU.push_back(d.utf16.size());
            d.utf16 += utf16[i];
        }
        for (size_t k = 0; k < ordre.size(); ++k) {
            const size_t i = ordre[k];
            d.motsMacRoman.push_back({d.macRoman.data() + debutsMR[k], static_cast<int32_t>(macRoman[i].size())});
            d.motsUTF16.push_back(
                {reinterpret_cast<const UChar*>(d.utf16.data()) + debutsU[k], static_cast<int32_t>(utf16[i].size())});
        }
        return d;
    }();
    return donnees;
}

void BM_Tri_CompareCollation(benchmark::State& etat)
{
    const Donnees& d = Mots();
    if (d.motsMacRoman.empty()) {
        etat.SkipWithError("no word list");
        return;
    }
    for (auto _ : etat) {
        std::vector<MotMacRoman> mots = d.motsMacRoman;
        std::stable_sort(mots.begin(), mots.end(), [](const MotMacRoman& a, const MotMacRoman& b) {
            return CompareCollation(a.octets, a.longueur, b.octets, b.longueur) < 0;
        });
        benchmark::DoNotOptimize(mots.data());
    }
    etat.counters["mots"] = static_cast<double>(d.motsMacRoman.size());
}
BENCHMARK(BM_Tri_CompareCollation)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Tri_Octets(benchmark::State& etat)
{
    const Donnees& d = Mots();
    if (d.motsMacRoman.empty()) {
        etat.SkipWithError("no word list");
        return;
    }
    for (auto _ : etat) {
        std::vector<MotMacRoman> mots = d.motsMacRoman;
        std::stable_sort(mots.begin(), mots.end(), [](const MotMacRoman& a, const MotMacRoman& b) {
            const int r = std::memcmp(a.octets, b.octets, static_cast<size_t>(std::min(a.longueur, b.longueur)));
            return r != 0 ? r < 0 : a.longueur < b.longueur;
        });
        benchmark::DoNotOptimize(mots.data());
    }
}
BENCHMARK(BM_Tri_Octets)->Unit(benchmark::kMillisecond)->Iterations(5);

struct FermeCollateur {
    void operator()(UCollator* c) const { ucol_close(c); }
};

void BM_Tri_ICU(benchmark::State& etat)
{
    const Donnees& d = Mots();
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<UCollator, FermeCollateur> collateur(ucol_open("fr", &err));
    if (d.motsUTF16.empty() || U_FAILURE(err)) {
        etat.SkipWithError("no word list or no French collator");
        return;
    }
    UCollator* c = collateur.get();
    for (auto _ : etat) {
        std::vector<MotUTF16> mots = d.motsUTF16;
        std::stable_sort(mots.begin(), mots.end(), [c](const MotUTF16& a, const MotUTF16& b) {
            return ucol_strcoll(c, a.unites, a.longueur, b.unites, b.longueur) == UCOL_LESS;
        });
        benchmark::DoNotOptimize(mots.data());
    }
    etat.counters["mots"] = static_cast<double>(d.motsUTF16.size());
}
BENCHMARK(BM_Tri_ICU)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::ifstream(kListeMots)) {
        std::printf("%s is missing (Debian package wfrench): nothing to measure.\n", kListeMots);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    rapport_ratio::RapporteurTemps rapporteur;
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    const auto nous = rapporteur.TempsFonction("BM_Tri_CompareCollation");
    const auto icu = rapporteur.TempsFonction("BM_Tri_ICU");
    const auto octets = rapporteur.TempsFonction("BM_Tri_Octets");
    if (nous && icu)
        std::printf(
            "sort of %zu words: CompareCollation %.1f ms, ICU ucol_strcoll (fr) %.1f ms: "
            "%.1f times faster (goal >= 5)\n",
            Mots().motsMacRoman.size(), *nous, *icu, *icu / *nous);
    if (octets && icu)
        std::printf("for scale: memcmp %.1f ms, %.1f times faster than ICU (info)\n", *octets, *icu / *octets);
    benchmark::Shutdown();
    return 0;
}
