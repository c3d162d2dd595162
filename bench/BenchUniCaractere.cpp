// Classification and case folding of 10 MB of French UTF-16 text, one unit
// at a time: UniCaractere (EstAlpha + Minuscule) against ICU (u_charType for
// the letter test + u_tolower). Prints the time per unit of each and their
// ratio at the end; the goal is at most 1 ns per unit and faster than ICU.

#include <benchmark/benchmark.h>

#include <unicode/uchar.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/text/UniCaractere.h"
#include "bench/RapportRatio.h"
#include "bench/TexteFrancais.h"

namespace {

constexpr size_t kNbUnites = 5 * 1024 * 1024;  // 10 MB of UTF-16

// French text with its accents, ligatures, apostrophes and non-breaking
// spaces, repeated to the wanted size.
const std::u16string& Texte()
{
    static const std::u16string texte = [] {
        std::u16string t = texte_francais::Paragraphes(kNbUnites);
        t.resize(kNbUnites);
        return t;
    }();
    return texte;
}

void BM_UniCaractere(benchmark::State& etat)
{
    const std::u16string& texte = Texte();
    std::vector<char16_t> sortie(texte.size());
    UniCaractere::InitialiseLesTables();
    for (auto _ : etat) {
        const char16_t* source = texte.data();
        char16_t* destination = sortie.data();
        const size_t n = texte.size();
        size_t lettres = 0;
        for (size_t i = 0; i < n; ++i) {
            const unsigned short c = source[i];
            lettres += UniCaractere::EstAlpha(c);
            destination[i] = UniCaractere::Minuscule(c);
        }
        benchmark::DoNotOptimize(lettres);
        benchmark::DoNotOptimize(sortie.data());
        benchmark::ClobberMemory();
    }
    etat.SetItemsProcessed(static_cast<int64_t>(etat.iterations() * texte.size()));
}
BENCHMARK(BM_UniCaractere)->Unit(benchmark::kMillisecond);

void BM_ICU(benchmark::State& etat)
{
    const std::u16string& texte = Texte();
    std::vector<char16_t> sortie(texte.size());
    constexpr uint32_t kLettres = U_GC_LU_MASK | U_GC_LL_MASK | U_GC_LT_MASK | U_GC_LM_MASK | U_GC_LO_MASK;
    for (auto _ : etat) {
        const char16_t* source = texte.data();
        char16_t* destination = sortie.data();
        const size_t n = texte.size();
        size_t lettres = 0;
        for (size_t i = 0; i < n; ++i) {
            const UChar32 c = source[i];
            lettres += (U_MASK(u_charType(c)) & kLettres) != 0;
            destination[i] = static_cast<char16_t>(u_tolower(c));
        }
        benchmark::DoNotOptimize(lettres);
        benchmark::DoNotOptimize(sortie.data());
        benchmark::ClobberMemory();
    }
    etat.SetItemsProcessed(static_cast<int64_t>(etat.iterations() * texte.size()));
}
BENCHMARK(BM_ICU)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto uni = rapporteur.TempsFonction("BM_UniCaractere");
    const auto icu = rapporteur.TempsFonction("BM_ICU");
    if (uni && icu) {
        // Milliseconds per pass over the text, in nanoseconds per unit.
        const double uniNs = *uni * 1e6 / static_cast<double>(kNbUnites);
        const double icuNs = *icu * 1e6 / static_cast<double>(kNbUnites);
        std::printf(
            "UniCaractere: %.3f ns/unit, ICU: %.3f ns/unit, ratio UniCaractere/ICU: %.2f "
            "(goal: at most 1 ns/unit and below 1)\n",
            uniNs, icuNs, uniNs / icuNs);
    }
    return 0;
}
