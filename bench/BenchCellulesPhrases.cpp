// Sentence cells and the sequence difference, against peers on the same data:
//   - tokenising: CellulePhrase::DecoupeEnJetons on the Mac Roman sentences of
//     a French text, against ICU's word BreakIterator (fr) on the same
//     sentences in UTF-16 (goal: at least 3 times faster); the conversions
//     that each side needs (UTF-16 to Mac Roman, UTF-8 to UTF-16) are timed
//     apart;
//   - CalculDifference::DonneDistance against dtl (Diff with the edit distance
//     only) on two 10 KB texts with 1 % of edits and on two lists of 2,000
//     sentences with 1 % of edits (goal: at least as fast; both use linear
//     memory, printed);
//   - AppaireMarquesTexte over 1 MB of text (goal: 200 MB/s or more).
// The French text is vim's French tutor (Debian package vim-runtime); without
// it, the program's own French paragraph repeated, which it says.

#include <benchmark/benchmark.h>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <dtl/dtl.hpp>

#include <glob.h>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/RapportRatio.h"
#include "bench/TexteFrancais.h"
#include "engine/words/AppariementMarques.h"
#include "engine/words/CalculDifference.h"
#include "engine/words/CellulePhrase.h"

namespace {

// The three sentence lists run in step: index i is the same sentence in UTF-8, UTF-16 and Mac
// Roman, so each side of a comparison works on the same data.
struct Donnees {
    std::string source;                    // where the text comes from
    std::vector<std::string> phrasesUTF8;  // the sentences as read
    std::vector<icu::UnicodeString> phrasesUTF16;
    std::vector<std::string> phrasesMacRoman;
    std::string texteMacRoman;  // the whole text
    // The sum over the trimmed sentences, so white space between them is not counted; it is the
    // byte base of the tokenising speed, unlike the length of texteMacRoman.
    std::size_t octetsMacRoman = 0;
};

// Returns the text in UTF-8 and puts in source either the path read or a sentence saying that the
// built-in paragraph was used.
std::string LisTuteur(std::string& source)
{
    glob_t g{};
    std::string texte;
    // The wildcard stands for the directory that carries vim's version; if several match, only the
    // first path is read.
    if (glob("/usr/share/vim/vim*/tutor/tutor.fr.utf-8", 0, nullptr, &g) == 0 && g.gl_pathc > 0) {
        std::ifstream f(g.gl_pathv[0]);
        std::stringstream s;
        s << f.rdbuf();
        texte = s.str();
        source = g.gl_pathv[0];
    }
    // source holds its own copy of the path by now, so the list can go. g starts zeroed, which
    // leaves nothing to release when no path matched.
    globfree(&g);
    // Catches a missing file, one that cannot be opened and an empty one alike: all three leave
    // texte empty.
    if (texte.empty()) {
        const std::u16string p = texte_francais::Paragraphes(40000);
        // The constructor taking a flag, a pointer and a length makes a read-only alias of p's
        // buffer, with no copy, so p must outlive the expression. The flag is false because no
        // terminator is promised. toUTF8String appends, which is why texte has to be empty here.
        icu::UnicodeString(false, reinterpret_cast<const UChar*>(p.data()), static_cast<int32_t>(p.size()))
            .toUTF8String(texte);
        source = "the built-in French paragraph (vim's French tutor is missing)";
    }
    return texte;
}

// Gives the Mac Roman bytes of s, or an empty string if the conversion fails. The converter is
// opened at the first call and shared by later ones, so its opening is not paid for each sentence.
std::string VersMacRoman(const icu::UnicodeString& s)
{
    UErrorCode err = U_ZERO_ERROR;
    static UConverter* const macintosh = ucnv_open("macintosh", &err);
    // ICU calls return at once when handed a failure code, so the code left by the opening is
    // cleared. If the opening failed, the null converter makes the next call fail and the result
    // is empty.
    err = U_ZERO_ERROR;
    // Mac Roman takes one byte a character, so two bytes a unit plus four is ample: 10 units get
    // 24 bytes.
    std::string octets(static_cast<std::size_t>(s.length()) * 2 + 4, '\0');
    const int32_t n =
        ucnv_fromUChars(macintosh, octets.data(), static_cast<int32_t>(octets.size()), s.getBuffer(), s.length(), &err);
    octets.resize(U_SUCCESS(err) ? static_cast<std::size_t>(n) : 0);
    return octets;
}

// Built at the first call and then shared read-only. main asks for it before the benchmarks run,
// so neither the reading nor the conversions fall into a timed loop.
const Donnees& Texte()
{
    static const Donnees d = [] {
        Donnees r;
        const std::string texte = LisTuteur(r.source);
        // Sentences: cut after . ! ? followed by white space, and at blank lines.
        std::string courante;
        // Closes the current sentence: its outer white space is trimmed, and one made only of
        // white space is dropped. courante is emptied in both cases, so the next sentence starts
        // clean.
        const auto termine = [&] {
            std::size_t a = courante.find_first_not_of(" \t\r\n");
            std::size_t b = courante.find_last_not_of(" \t\r\n");
            if (a != std::string::npos) r.phrasesUTF8.push_back(courante.substr(a, b - a + 1));
            courante.clear();
        };
        for (std::size_t i = 0; i < texte.size(); ++i) {
            const char c = texte[i];
            courante += c;
            // Past the last byte a space stands in, so a full stop ending the text closes its
            // sentence like any other.
            const char suivant = i + 1 < texte.size() ? texte[i + 1] : ' ';
            // Looking at the next byte keeps "3.14" whole and cuts "..." only after its last
            // point.
            if ((c == '.' || c == '!' || c == '?') && (suivant == ' ' || suivant == '\n')) termine();
            // The first of two line feeds closes the sentence; the second opens the next one and
            // is trimmed away with its outer white space.
            if (c == '\n' && suivant == '\n') termine();
        }
        // Files what follows the last cut, such as a title without a final point.
        termine();
        for (const std::string& p : r.phrasesUTF8) {
            r.phrasesUTF16.push_back(icu::UnicodeString::fromUTF8(p));
            r.phrasesMacRoman.push_back(VersMacRoman(r.phrasesUTF16.back()));
            r.octetsMacRoman += r.phrasesMacRoman.back().size();
        }
        // Converted from the whole text rather than joined from the sentences, so line ends and
        // blank lines stay in the data of the difference and pairing benchmarks.
        r.texteMacRoman = VersMacRoman(icu::UnicodeString::fromUTF8(texte));
        return r;
    }();
    return d;
}

// ---------------------------------------------------------------------------
// Tokenising

void BM_DecoupeEnJetons(benchmark::State& etat)
{
    const Donnees& d = Texte();
    // The cells are built once, outside the timing, from strings of the static Donnees, which
    // outlive them. Each iteration cuts the same cells again.
    std::vector<std::unique_ptr<CellulePhrase>> cellules;
    std::int32_t debut = 0;
    for (const std::string& p : d.phrasesMacRoman) {
        cellules.push_back(std::make_unique<CellulePhrase>(p.c_str(), debut, nullptr, 1, 0, false, nullptr));
        // Each sentence starts one position after the end of the one before: lengths 10 and 20
        // give starts 0, 11 and 32.
        debut += static_cast<std::int32_t>(p.size()) + 1;
    }
    std::int64_t jetons = 0;
    for (auto _ : etat) {
        // Reset on each pass, so the counter shows the tokens of one pass over the text and not a
        // total that grows with the iterations.
        jetons = 0;
        for (auto& c : cellules) {
            c->DecoupeEnJetons(nullptr);
            jetons += c->monNbJetons;
        }
        benchmark::DoNotOptimize(jetons);
    }
    etat.counters["phrases"] = static_cast<double>(cellules.size());
    etat.counters["jetons"] = static_cast<double>(jetons);
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations()) * static_cast<std::int64_t>(d.octetsMacRoman));
}
BENCHMARK(BM_DecoupeEnJetons)->Unit(benchmark::kMicrosecond);

void BM_BreakIteratorMots_ICU(benchmark::State& etat)
{
    const Donnees& d = Texte();
    UErrorCode err = U_ZERO_ERROR;
    // Creating the iterator stays outside the timing; handing it each sentence with setText is
    // inside, as it is part of the work for a sentence.
    std::unique_ptr<icu::BreakIterator> mots(icu::BreakIterator::createWordInstance(icu::Locale::getFrench(), err));
    if (U_FAILURE(err)) {
        etat.SkipWithError("no French word break iterator");
        return;
    }
    std::int64_t frontieres = 0;
    for (auto _ : etat) {
        frontieres = 0;
        for (const icu::UnicodeString& p : d.phrasesUTF16) {
            mots->setText(p);
            // first() counts too, and so do the boundaries around spaces: "Le mot" gives 0, 2, 3
            // and 6, hence four. This counter is therefore not to be compared with the token
            // count.
            for (int32_t i = mots->first(); i != icu::BreakIterator::DONE; i = mots->next()) ++frontieres;
        }
        benchmark::DoNotOptimize(frontieres);
    }
    etat.counters["frontieres"] = static_cast<double>(frontieres);
}
BENCHMARK(BM_BreakIteratorMots_ICU)->Unit(benchmark::kMicrosecond);

void BM_ConversionVersMacRoman(benchmark::State& etat)
{
    const Donnees& d = Texte();
    for (auto _ : etat)
        for (const icu::UnicodeString& p : d.phrasesUTF16) benchmark::DoNotOptimize(VersMacRoman(p));
}
BENCHMARK(BM_ConversionVersMacRoman)->Unit(benchmark::kMicrosecond);

void BM_ConversionVersUTF16_ICU(benchmark::State& etat)
{
    const Donnees& d = Texte();
    for (auto _ : etat)
        for (const std::string& p : d.phrasesUTF8) benchmark::DoNotOptimize(icu::UnicodeString::fromUTF8(p));
}
BENCHMARK(BM_ConversionVersUTF16_ICU)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------
// Sequence difference

// b: a copy of a with about one element in a hundred deleted, replaced or
// followed by an insertion.
template <typename Sequence, typename Nouveau>
Sequence Modifie(const Sequence& a, Nouveau nouveau)
{
    // The fixed seed gives the same edits on each run, so distances and times can be compared from
    // one run to the next.
    std::mt19937 alea(1986);
    Sequence b;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Three values out of 300 lead to an edit, one for each kind: about 34 deletions, 34
        // replacements and 34 insertions in 10,240 elements. A replacement letter may by chance
        // equal the one it replaces.
        const unsigned tirage = alea() % 300;
        if (tirage == 0) continue;  // deleted
        if (tirage == 1) {
            b.push_back(nouveau(alea));  // replaced
            continue;
        }
        b.push_back(a[i]);
        if (tirage == 2) b.push_back(nouveau(alea));  // inserted
    }
    return b;
}

// pointeursA and pointeursB point into the strings of listeA and listeB, so the lists must not
// change once the pointers are taken.
struct Paires {
    std::string textesA, textesB;
    std::vector<std::string> listeA, listeB;
    std::vector<const char*> pointeursA, pointeursB;
};

const Paires& DonneesDifference()
{
    static const Paires p = [] {
        Paires r;
        const Donnees& d = Texte();
        std::string base = d.texteMacRoman;
        while (base.size() < 10240) base += d.texteMacRoman;
        r.textesA = base.substr(0, 10240);
        r.textesB = Modifie(r.textesA, [](std::mt19937& g) { return static_cast<char>('a' + g() % 26); });
        for (std::size_t i = 0; r.listeA.size() < 2000; ++i) {
            const std::string& phrase = d.phrasesMacRoman[i % d.phrasesMacRoman.size()];
            // Later passes over the sentences get their pass number in front, so that they differ
            // from the first: with 500 sentences, i = 1203 gives sentence 203 preceded by "2. ".
            const std::size_t tour = i / d.phrasesMacRoman.size();
            r.listeA.push_back(tour == 0 ? phrase : std::to_string(tour) + ". " + phrase);
        }
        r.listeB = Modifie(r.listeA, [](std::mt19937& g) { return "Phrase nouvelle " + std::to_string(g()) + "."; });
        // Taken only when both lists are complete: a push_back that reallocates would move the
        // strings and leave earlier pointers dangling. Returning r keeps them valid, as moving a
        // vector keeps its elements in place.
        for (const std::string& s : r.listeA) r.pointeursA.push_back(s.c_str());
        for (const std::string& s : r.listeB) r.pointeursB.push_back(s.c_str());
        return r;
    }();
    return p;
}

// Kept outside the benchmarks so that main can print our distance beside dtl's; -1 means that the
// benchmark has not run.
std::int64_t gDistanceTextes = -1, gDistanceListes = -1, gDtlTextes = -1, gDtlListes = -1;

void BM_DonneDistance_Textes(benchmark::State& etat)
{
    const Paires& p = DonneesDifference();
    long long distance = -1;
    for (auto _ : etat) {
        // Made anew in each iteration, so its set-up is timed, as dtl's is in the benchmark it is
        // paired with.
        CalculDifference difference;
        difference.InitialiseOctets(p.textesA.data(), static_cast<std::int32_t>(p.textesA.size()), p.textesB.data(),
                                    static_cast<std::int32_t>(p.textesB.size()));
        distance = difference.DonneDistance();
        benchmark::DoNotOptimize(distance);
    }
    gDistanceTextes = distance;
    etat.counters["D"] = static_cast<double>(gDistanceTextes);
    // Computed from the lengths, not measured: two arrays of N + M + 3 four-byte entries, half the
    // figure given for dtl.
    etat.counters["octets_memoire"] = static_cast<double>(2 * 4 * (p.textesA.size() + p.textesB.size() + 3));
}
BENCHMARK(BM_DonneDistance_Textes)->Unit(benchmark::kMicrosecond);

void BM_Dtl_Textes(benchmark::State& etat)
{
    const Paires& p = DonneesDifference();
    long long distance = -1;
    for (auto _ : etat) {
        dtl::Diff<char, std::string> diff(p.textesA, p.textesB);
        // Asks compose() for the distance alone, without the edit script, so that both sides do
        // the same work.
        diff.onOnlyEditDistance();
        diff.compose();
        distance = diff.getEditDistance();
        benchmark::DoNotOptimize(distance);
    }
    gDtlTextes = distance;
    etat.counters["D"] = static_cast<double>(gDtlTextes);
    // Its two arrays of N + M + 3 long longs, without the path points it adds.
    etat.counters["octets_memoire"] = static_cast<double>(16 * (p.textesA.size() + p.textesB.size() + 3));
}
BENCHMARK(BM_Dtl_Textes)->Unit(benchmark::kMicrosecond);

void BM_DonneDistance_Listes(benchmark::State& etat)
{
    const Paires& p = DonneesDifference();
    long long distance = -1;
    for (auto _ : etat) {
        CalculDifference difference;
        // Works on pointers to the same strings that dtl gets as std::string, with the comparison
        // passed as a function.
        difference.InitialiseAvecComparaison(p.pointeursA.data(), static_cast<std::int32_t>(p.pointeursA.size()),
                                             p.pointeursB.data(), static_cast<std::int32_t>(p.pointeursB.size()),
                                             ComparaisonChaines);
        distance = difference.DonneDistance();
        benchmark::DoNotOptimize(distance);
    }
    gDistanceListes = distance;
    etat.counters["D"] = static_cast<double>(gDistanceListes);
}
BENCHMARK(BM_DonneDistance_Listes)->Unit(benchmark::kMicrosecond);

void BM_Dtl_Listes(benchmark::State& etat)
{
    const Paires& p = DonneesDifference();
    long long distance = -1;
    for (auto _ : etat) {
        dtl::Diff<std::string> diff(p.listeA, p.listeB);
        diff.onOnlyEditDistance();
        diff.compose();
        distance = diff.getEditDistance();
        benchmark::DoNotOptimize(distance);
    }
    gDtlListes = distance;
    etat.counters["D"] = static_cast<double>(gDtlListes);
}
BENCHMARK(BM_Dtl_Listes)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------
// Pairing of the marks of a block

void BM_AppaireMarquesTexte_1Mo(benchmark::State& etat)
{
    const Donnees& d = Texte();
    std::string bloc;
    while (bloc.size() < (1u << 20)) bloc += d.texteMacRoman;
    // Cuts the repeated text to exactly 1,048,576 bytes, the size that main's MB/s formula relies
    // on.
    bloc.resize(1u << 20);
    std::size_t marques = 0;
    for (auto _ : etat) {
        // A new pool and list for each pass, so that marks do not pile up; their set-up is timed.
        // The list is declared after its pool and so is destroyed before it.
        Tas tas(65536, 65536);
        Liste resultat(&tas);
        AppaireMarquesTexte(&resultat, &tas, bloc.data(), static_cast<std::int32_t>(bloc.size()), 0);
        marques = static_cast<std::size_t>(resultat.Grandeur);
        benchmark::DoNotOptimize(marques);
    }
    etat.counters["marques"] = static_cast<double>(marques);
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations()) * static_cast<std::int64_t>(bloc.size()));
}
BENCHMARK(BM_AppaireMarquesTexte_1Mo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const Donnees& d = Texte();
    std::printf("text: %s, %zu sentences, %zu Mac Roman bytes\n", d.source.c_str(), d.phrasesMacRoman.size(),
                d.octetsMacRoman);
    rapport_ratio::RapporteurTemps rapporteur;
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    // The peer comes first and ours second, so a value above 1 means that ours is faster: 300
    // against 100 reads as 3. Each caller tests the result before printing, and a missing ratio
    // just drops its line.
    const auto ratio = [&](const char* pair, const char* nous) {
        return rapport_ratio::Ratio(rapporteur.TempsFonction(pair), rapporteur.TempsFonction(nous));
    };
    if (const auto r = ratio("BM_BreakIteratorMots_ICU", "BM_DecoupeEnJetons"))
        std::printf("DecoupeEnJetons: %.1f times faster than ICU's word BreakIterator (goal >= 3)\n", *r);
    if (const auto r = ratio("BM_ConversionVersUTF16_ICU", "BM_ConversionVersMacRoman"))
        std::printf("conversions, apart: UTF-8 to UTF-16 takes %.2f times the time of UTF-16 to Mac Roman (info)\n",
                    *r);
    if (const auto r = ratio("BM_Dtl_Textes", "BM_DonneDistance_Textes"))
        std::printf("DonneDistance, 10 KB texts: %.2f times as fast as dtl (goal >= 1), D %lld / dtl %lld\n", *r,
                    static_cast<long long>(gDistanceTextes), static_cast<long long>(gDtlTextes));
    if (const auto r = ratio("BM_Dtl_Listes", "BM_DonneDistance_Listes"))
        std::printf(
            "DonneDistance, lists of 2000 sentences: %.2f times as fast as dtl (goal >= 1), D %lld / dtl %lld\n", *r,
            static_cast<long long>(gDistanceListes), static_cast<long long>(gDtlListes));
    // The formula takes the time in milliseconds, the unit this benchmark is registered with: 5 ms
    // gives about 210 MB/s, and the goal is met up to about 5.2 ms.
    if (const auto t = rapporteur.TempsFonction("BM_AppaireMarquesTexte_1Mo"))
        std::printf("AppaireMarquesTexte: %.0f MB/s over 1 MB (goal >= 200)\n", 1.048576 / (*t / 1000.0));
    benchmark::Shutdown();
    return 0;
}
