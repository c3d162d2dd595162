// Cutting the French Debian Reference into sentences: DonnePhraseSuivante
// over its Mac Roman copy against ICU's sentence BreakIterator (French) over
// the same text in UTF-16. The conversion from UTF-16 to Mac Roman that the
// engine makes before cutting is measured apart. Without the text (installed
// by scripts/test) every run is skipped.

#include <benchmark/benchmark.h>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <zlib.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/text/UniChaine.h"
#include "bench/RapportRatio.h"
#include "engine/words/Segmentation.h"

namespace {

// Loads one text once, in UTF-16 and in Mac Roman, and times three passes over it: the engine's
// sentence cutter on the Mac Roman bytes, ICU's on the UTF-16, and the conversion between the two.
// The passes share the read-only result of DonneTextes and skip themselves when its present flag
// is false. main runs them first, then forms ratios from the times the reporter kept.
constexpr const char* kChemin = "/usr/share/debian-reference/debian-reference.fr.txt.gz";

struct Textes {
    std::u16string utf16;
    std::string macRoman;
    bool present = false;
};

const Textes& DonneTextes()
{
    // Built on the first call and kept until exit, so reading, decompressing and converting happen
    // once, before a timed loop starts.
    static const Textes textes = [] {
        Textes t;
        gzFile f = gzopen(kChemin, "rb");
        if (f == nullptr) return t;
        std::string utf8;
        char bloc[65536];
        int n;
        while ((n = gzread(f, bloc, sizeof bloc)) > 0) utf8.append(bloc, static_cast<std::size_t>(n));
        gzclose(f);
        const icu::UnicodeString u = icu::UnicodeString::fromUTF8(utf8);
        // Copies the units, because u and its buffer die when the lambda returns.
        t.utf16.assign(reinterpret_cast<const char16_t*>(u.getBuffer()), static_cast<std::size_t>(u.length()));
        const UniChaine chaine(reinterpret_cast<const UniChar*>(t.utf16.data()), static_cast<int>(t.utf16.size()));
        const char* mr = chaine.PreteCString(UniChaine::kCodageMacRoman);
        if (mr != nullptr) t.macRoman = mr;
        // Stays false when the conversion gave null or an empty string, so the benchmarks need
        // only this one test.
        t.present = !t.macRoman.empty();
        return t;
    }();
    return textes;
}

void BM_DonnePhraseSuivante(benchmark::State& etat)
{
    const Textes& t = DonneTextes();
    if (!t.present) {
        etat.SkipWithError("texte de référence absent");
        return;
    }
    std::vector<char> tampon(65400);
    const auto n = static_cast<std::int32_t>(t.macRoman.size());
    std::int64_t phrases = 0;
    for (auto _ : etat) {
        // The cutter takes the position by reference and moves it on; each iteration must start
        // again from 0 to cut the whole text.
        std::int32_t suivante = 0;
        // Reset here so that the counter reports one pass and not the sum over the iterations.
        phrases = 0;
        while (suivante < n) {
            segmentation::SuitePhrase suite;
            if (DonnePhraseSuivante(nullptr, t.macRoman.data(), n, suivante, tampon.data(),
                                    static_cast<std::int32_t>(tampon.size()), suite, false) > 0)
                ++phrases;
        }
        benchmark::DoNotOptimize(phrases);
    }
    etat.counters["phrases"] = static_cast<double>(phrases);
    etat.SetBytesProcessed(etat.iterations() * n);
}
BENCHMARK(BM_DonnePhraseSuivante)->Unit(benchmark::kMillisecond);

void BM_ICUPhrases(benchmark::State& etat)
{
    const Textes& t = DonneTextes();
    if (!t.present) {
        etat.SkipWithError("texte de référence absent");
        return;
    }
    UErrorCode erreur = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        icu::BreakIterator::createSentenceInstance(icu::Locale::getFrench(), erreur));
    // U_FAILURE is true only for real errors; an ICU warning, such as a fallback to default locale
    // data, lets the run go on.
    if (U_FAILURE(erreur) || !it) {
        etat.SkipWithError("ICU indisponible");
        return;
    }
    // The false argument makes a read-only alias with no terminating null promised: nothing is
    // copied, and t.utf16 must outlive texte, which its static storage ensures.
    const icu::UnicodeString texte(false, reinterpret_cast<const UChar*>(t.utf16.data()),
                                   static_cast<int32_t>(t.utf16.size()));
    std::int64_t phrases = 0;
    for (auto _ : etat) {
        it->setText(texte);
        phrases = 0;
        for (int32_t p = it->first(); p != icu::BreakIterator::DONE; p = it->next()) ++phrases;
        benchmark::DoNotOptimize(phrases);
    }
    etat.counters["phrases"] = static_cast<double>(phrases);
    etat.SetBytesProcessed(etat.iterations() * static_cast<std::int64_t>(t.utf16.size()));
}
BENCHMARK(BM_ICUPhrases)->Unit(benchmark::kMillisecond);

// The conversion of the UTF-16 text to Mac Roman that precedes the cutting.
void BM_ConversionMacRoman(benchmark::State& etat)
{
    const Textes& t = DonneTextes();
    if (!t.present) {
        etat.SkipWithError("texte de référence absent");
        return;
    }
    for (auto _ : etat) {
        // Built anew in each iteration, so no result held by an earlier object can be reused.
        const UniChaine chaine(reinterpret_cast<const UniChar*>(t.utf16.data()), static_cast<int>(t.utf16.size()));
        benchmark::DoNotOptimize(chaine.PreteCString(UniChaine::kCodageMacRoman));
    }
}
BENCHMARK(BM_ConversionMacRoman)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto segmentation = rapporteur.TempsFonction("BM_DonnePhraseSuivante");
    const auto icu = rapporteur.TempsFonction("BM_ICUPhrases");
    const auto conversion = rapporteur.TempsFonction("BM_ConversionMacRoman");
    if (const auto r = rapport_ratio::Ratio(icu, segmentation))
        std::printf("ICU / DonnePhraseSuivante: %.2fx (goal: 3x or more)\n", *r);
    // Both values are dereferenced below, and a benchmark filter can leave one empty. With ICU at
    // 30 ms, cutting at 8 and conversion at 2, the line prints 3.00x.
    if (conversion && segmentation && icu) {
        if (const auto r = rapport_ratio::Ratio(icu, std::optional<double>(*segmentation + *conversion)))
            std::printf("ICU / (conversion + DonnePhraseSuivante): %.2fx\n", *r);
    }
    return 0;
}
