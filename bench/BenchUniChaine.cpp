// UniChaine against std::u16string and ICU's UnicodeString on the same French
// texts (a short one of 30 units and a paragraph of about 1200 units):
//   - copy alone, and copy followed by a first change (one unit appended);
//   - repeated C-string conversion of the same string (UTF-8, Mac OS Roman
//     and Windows 1252) against the raw ICU conversions into a reused
//     buffer.
// Prints the ratios at the end. Goals: copies cheaper than std::u16string,
// conversions within 1.5 times raw ICU.

#include <benchmark/benchmark.h>

#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/text/UniChaine.h"
#include "bench/RapportRatio.h"
#include "bench/TexteFrancais.h"

namespace {

// Each measured operation gets one benchmark per string type, and range(0) picks the text through
// Texte: 0 for the short one, another value for the long one. Sources are built before the timed
// loops, so only the copy, the change or the conversion is counted. main first runs the benchmarks
// through the reporter, then looks the times up again by registered name. Those names, with their
// "/0" or "/1/2" suffixes, tie the registrations to the report and must change together.
const std::u16string& Texte(int taille)
{
    static const std::u16string court = u"L\u2019été à Nîmes, ça m’étonne.";
    static const std::u16string long_ = texte_francais::Paragraphes(1200);
    return taille == 0 ? court : long_;
}

// ---- Copies

void BM_Copie_UniChaine(benchmark::State& etat)
{
    const std::u16string& t = Texte(static_cast<int>(etat.range(0)));
    UniChaine source(t.data(), static_cast<int>(t.size()));
    for (auto _ : etat) {
        // The copy is also destroyed within the pass, so its release is part of the measured time,
        // as it is for the two peers.
        UniChaine copie(source);
        benchmark::DoNotOptimize(copie);
    }
}
BENCHMARK(BM_Copie_UniChaine)->Arg(0)->Arg(1);

void BM_Copie_u16string(benchmark::State& etat)
{
    const std::u16string source = Texte(static_cast<int>(etat.range(0)));
    for (auto _ : etat) {
        std::u16string copie(source);
        benchmark::DoNotOptimize(copie);
    }
}
BENCHMARK(BM_Copie_u16string)->Arg(0)->Arg(1);

void BM_Copie_UnicodeString(benchmark::State& etat)
{
    const std::u16string& t = Texte(static_cast<int>(etat.range(0)));
    const icu::UnicodeString source(t.data(), static_cast<int32_t>(t.size()));
    for (auto _ : etat) {
        icu::UnicodeString copie(source);
        benchmark::DoNotOptimize(copie);
    }
}
BENCHMARK(BM_Copie_UnicodeString)->Arg(0)->Arg(1);

void BM_CopieChange_UniChaine(benchmark::State& etat)
{
    const std::u16string& t = Texte(static_cast<int>(etat.range(0)));
    UniChaine source(t.data(), static_cast<int>(t.size()));
    for (auto _ : etat) {
        UniChaine copie(source);
        // Only the copy is changed; appending to the source would make the text one unit longer at
        // each pass and the time would drift.
        copie.DonneChaineMutable()->AjouteFin(u'!');
        benchmark::DoNotOptimize(copie);
    }
}
BENCHMARK(BM_CopieChange_UniChaine)->Arg(0)->Arg(1);

void BM_CopieChange_u16string(benchmark::State& etat)
{
    const std::u16string source = Texte(static_cast<int>(etat.range(0)));
    for (auto _ : etat) {
        std::u16string copie(source);
        // The append may force a second allocation when the fresh copy has no spare capacity, and
        // that cost belongs to the first change.
        copie.push_back(u'!');
        benchmark::DoNotOptimize(copie);
    }
}
BENCHMARK(BM_CopieChange_u16string)->Arg(0)->Arg(1);

void BM_CopieChange_UnicodeString(benchmark::State& etat)
{
    const std::u16string& t = Texte(static_cast<int>(etat.range(0)));
    const icu::UnicodeString source(t.data(), static_cast<int32_t>(t.size()));
    for (auto _ : etat) {
        icu::UnicodeString copie(source);
        copie.append(static_cast<UChar>(u'!'));
        benchmark::DoNotOptimize(copie);
    }
}
BENCHMARK(BM_CopieChange_UnicodeString)->Arg(0)->Arg(1);

// ---- Repeated C-string conversions (range 1: 0 UTF-8, 1 Mac OS Roman,
// 2 Windows 1252)

UniChaine::eCodage Codage(int64_t i)
{
    // A value other than 0 or 1 falls to Windows 1252. The ICU benchmark and the codages table in
    // main use the same numbering, so the three must stay in step.
    return i == 0 ? UniChaine::kCodageUTF8 : (i == 1 ? UniChaine::kCodageMacRoman : UniChaine::kCodageWindowsLatin1);
}

void BM_PreteCString_UniChaine(benchmark::State& etat)
{
    const std::u16string& t = Texte(static_cast<int>(etat.range(0)));
    const UniChaine s(t.data(), static_cast<int>(t.size()));
    const UniChaine::eCodage codage = Codage(etat.range(1));
    for (auto _ : etat) benchmark::DoNotOptimize(s.PreteCString(codage));
}
// The product gives six runs; "/1/2" is the long text in Windows 1252.
BENCHMARK(BM_PreteCString_UniChaine)->ArgsProduct({{0, 1}, {0, 1, 2}});

// Lets unique_ptr close the converter on leaving the benchmark; unique_ptr does not call it for a
// null pointer.
struct Fermeture {
    void operator()(UConverter* c) const { ucnv_close(c); }
};

void BM_PreteCString_ICU(benchmark::State& etat)
{
    const std::u16string& t = Texte(static_cast<int>(etat.range(0)));
    const icu::UnicodeString s(t.data(), static_cast<int32_t>(t.size()));
    // A UTF-16 unit takes at most three bytes in UTF-8 (a surrogate pair takes four for two
    // units), and one byte is left for the terminator: 100 units get 301 bytes. The single-byte
    // encodings need less.
    std::vector<char> tampon(3 * t.size() + 1);
    if (etat.range(1) == 0) {
        for (auto _ : etat) {
            // ICU functions return at once when the code passed in is already a failure, so a
            // fresh code in each pass keeps one error from turning the later passes into empty
            // calls.
            UErrorCode err = U_ZERO_ERROR;
            int32_t n = 0;
            u_strToUTF8WithSub(tampon.data(), static_cast<int32_t>(tampon.size()), &n, s.getBuffer(), s.length(), 0x07,
                               nullptr, &err);
            benchmark::DoNotOptimize(tampon.data());
        }
        // UTF-8 has its direct ICU function and needs no converter, so the rest serves only the
        // two single-byte encodings.
        return;
    }
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<UConverter, Fermeture> conv(ucnv_open(etat.range(1) == 1 ? "macintosh" : "windows-1252", &err));
    // Characters the encoding lacks become the same byte 0x07 that the UTF-8 branch substitutes
    // for unpaired surrogates.
    ucnv_setSubstChars(conv.get(), "\x07", 1, &err);
    for (auto _ : etat) {
        err = U_ZERO_ERROR;
        // The converter is opened once and reused, so the time holds the conversion without the
        // cost of opening it.
        benchmark::DoNotOptimize(s.extract(tampon.data(), static_cast<int32_t>(tampon.size()), conv.get(), err));
    }
}
BENCHMARK(BM_PreteCString_ICU)->ArgsProduct({{0, 1}, {0, 1, 2}});

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    // A line is printed only when both times exist, so a run filtered to some benchmarks leaves
    // out the others. The quotient is a over b: 50 ns against 100 ns prints 0.50, and below 1
    // means a is faster. The "ns" in the format relies on these benchmarks keeping the library's
    // default time unit.
    auto ratio = [&](const std::string& a, const std::string& b, const char* libelle, const char* but) {
        const auto ta = rapporteur.Temps(a);
        const auto tb = rapporteur.Temps(b);
        if (ta && tb) std::printf("%-52s %8.1f ns vs %8.1f ns  ratio %.2f  (%s)\n", libelle, *ta, *tb, *ta / *tb, but);
    };
    const char* tailles[] = {"0", "1"};
    const char* noms[] = {"court", "long"};
    for (int t = 0; t < 2; ++t) {
        const std::string arg = std::string("/") + tailles[t];
        std::printf("-- %s text\n", noms[t]);
        ratio("BM_Copie_UniChaine" + arg, "BM_Copie_u16string" + arg, "copy: UniChaine / u16string", "goal < 1");
        ratio("BM_Copie_UniChaine" + arg, "BM_Copie_UnicodeString" + arg, "copy: UniChaine / UnicodeString", "info");
        ratio("BM_CopieChange_UniChaine" + arg, "BM_CopieChange_u16string" + arg,
              "copy + first change: UniChaine / u16string", "goal < 1");
        ratio("BM_CopieChange_UniChaine" + arg, "BM_CopieChange_UnicodeString" + arg,
              "copy + first change: UniChaine / UnicodeString", "info");
        const char* codages[] = {"UTF-8", "Mac OS Roman", "Windows 1252"};
        for (int c = 0; c < 3; ++c) {
            // For t = 1 and c = 2 this gives "/1/2", in the order of the ArgsProduct ranges: text
            // first, then encoding.
            const std::string args = arg + "/" + std::to_string(c);
            const std::string libelle = std::string("PreteCString ") + codages[c] + ": UniChaine / ICU";
            ratio("BM_PreteCString_UniChaine" + args, "BM_PreteCString_ICU" + args, libelle.c_str(), "goal < 1.5");
        }
    }
    return 0;
}
