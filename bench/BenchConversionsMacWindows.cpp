// Conversion of 1 MB of French text from Windows code page 1252 to Mac Roman
// by ConvertisWindowsVersMac, against glibc's iconv from WINDOWS-1252 to
// MACINTOSH on the same bytes. Prints the ratio of the throughputs at the
// end; the goal is at least 3 times iconv's.

#include <benchmark/benchmark.h>

#include <iconv.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/RapportRatio.h"
#include "bench/TexteFrancais.h"
#include "engine/framework/ConversionsMacWindows.h"
#include "platform/strings/Codages.h"

namespace {

// Counts UTF-16 units in the generated text and bytes in the coded one: the code page uses one
// byte per character, so 1048576 serves for both.
constexpr std::size_t kTaille = 1 << 20;

// The French paragraphs in the code page, cut to 1 MB.
const std::string& TexteWindows()
{
    // Built once and shared by both benchmarks and by the final comparison, so all of them convert
    // identical bytes.
    static const std::string texte = [] {
        const plat::TableMonoOctet& table = plat::DonneTableMonoOctet(plat::Codage::WindowsLatin1);
        const std::u16string unicode = texte_francais::Paragraphes(kTaille);
        std::string t;
        t.reserve(kTaille);
        // Each UTF-16 unit is looked up on its own and gives one byte: é, U+00E9, becomes 0xE9,
        // which Mac Roman codes as 0x8E. The loop reads exactly kTaille units, so the generated
        // text must hold at least that many.
        for (std::size_t i = 0; i < kTaille; ++i) t.push_back(static_cast<char>(table.depuisUnicode[unicode[i]]));
        return t;
    }();
    return texte;
}

void BM_ConvertisWindowsVersMac(benchmark::State& etat)
{
    const std::string& source = TexteWindows();
    std::vector<char> destination(source.size() + 1);
    for (auto _ : etat) {
        const int32_t n =
            ConvertisWindowsVersMac(source.data(), static_cast<int32_t>(source.size()), destination.data());
        benchmark::DoNotOptimize(n);
        // Makes the compiler treat the destination's contents as read, so the writes of each pass
        // count as needed.
        benchmark::ClobberMemory();
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) * static_cast<int64_t>(source.size()));
}
BENCHMARK(BM_ConvertisWindowsVersMac)->Unit(benchmark::kMicrosecond);

void BM_IconvWindowsVersMac(benchmark::State& etat)
{
    const std::string& source = TexteWindows();
    std::vector<char> destination(source.size() + 1);
    iconv_t conversion = iconv_open("MACINTOSH", "WINDOWS-1252");
    // iconv_open reports failure with the value -1, not with a null pointer.
    if (conversion == reinterpret_cast<iconv_t>(-1)) {
        etat.SkipWithError("iconv cannot convert from WINDOWS-1252 to MACINTOSH");
        return;
    }
    for (auto _ : etat) {
        // Puts the descriptor back in its initial state, so that each pass starts afresh.
        iconv(conversion, nullptr, nullptr, nullptr, nullptr);
        // iconv moves both pointers and lowers both counts as it goes, so all four are set again
        // for each pass; otherwise the second pass would find no input left. The cast only suits
        // iconv's signature, as the source bytes are not modified.
        char* entree = const_cast<char*>(source.data());
        std::size_t resteEntree = source.size();
        char* sortie = destination.data();
        std::size_t resteSortie = destination.size();
        const std::size_t r = iconv(conversion, &entree, &resteEntree, &sortie, &resteSortie);
        // A result other than -1 counts the irreversible conversions and is no error. Input left
        // over means an incomplete pass, whose time would not be comparable.
        if (r == static_cast<std::size_t>(-1) || resteEntree != 0) {
            etat.SkipWithError("iconv stopped before the end of the text");
            // Leaves the loop instead of returning, so the descriptor is still closed below.
            break;
        }
        benchmark::ClobberMemory();
    }
    iconv_close(conversion);
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) * static_cast<int64_t>(source.size()));
}
BENCHMARK(BM_IconvWindowsVersMac)->Unit(benchmark::kMicrosecond);

// Whether iconv gives the same bytes as ConvertisWindowsVersMac on the text.
bool MemesOctets()
{
    const std::string& source = TexteWindows();
    std::vector<char> nous(source.size() + 1), eux(source.size() + 1);
    ConvertisWindowsVersMac(source.data(), static_cast<int32_t>(source.size()), nous.data());
    iconv_t conversion = iconv_open("MACINTOSH", "WINDOWS-1252");
    if (conversion == reinterpret_cast<iconv_t>(-1)) return false;
    char* entree = const_cast<char*>(source.data());
    std::size_t resteEntree = source.size();
    char* sortie = eux.data();
    std::size_t resteSortie = eux.size();
    const std::size_t r = iconv(conversion, &entree, &resteEntree, &sortie, &resteSortie);
    iconv_close(conversion);
    // The text's line feeds are carriage returns on our side only.
    for (std::size_t i = 0; i < source.size(); ++i)
        if (source[i] == '\n') eux[i] = '\r';
    // Only the first source.size() bytes are compared, since both buffers have one spare byte.
    // Both conversions give one byte for one, which is also why the line ends above can be patched
    // at the source's own indices.
    return r != static_cast<std::size_t>(-1) && resteEntree == 0 &&
           std::equal(nous.begin(), nous.begin() + static_cast<std::ptrdiff_t>(source.size()), eux.begin());
}

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    std::printf("\nSame bytes as iconv on the text (line ends aside): %s\n", MemesOctets() ? "yes" : "NO");
    // iconv's time goes first: over the same number of bytes, the ratio of the times is the
    // inverse of that of the throughputs. With 900 us for iconv and 300 us for ours, it gives 3.0,
    // which just meets the goal.
    const auto ratio = rapport_ratio::Ratio(rapporteur.TempsFonction("BM_IconvWindowsVersMac"),
                                            rapporteur.TempsFonction("BM_ConvertisWindowsVersMac"));
    if (ratio)
        std::printf("ConvertisWindowsVersMac: %.1f times the throughput of iconv (goal >= 3: %s)\n", *ratio,
                    *ratio >= 3.0 ? "met" : "NOT met");
    else
        std::printf("ConvertisWindowsVersMac against iconv: no ratio (a run did not complete)\n");
    return 0;
}
