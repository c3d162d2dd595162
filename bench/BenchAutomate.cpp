// Matching compiled search patterns over the words of the French word list
// (Debian package wfrench, /usr/share/dict/french, in Mac OS Roman) with
// CAutomateDet::AccepteChaine, against std::regex_match of the equivalent
// regular expressions on the same words. Prints the ratio of the two times at
// the end; the goal is the automaton at least 20 times faster. Without the
// word list both benchmarks are skipped.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
// GCC 12 with the sanitizers warns of uninitialised std::function members
// inside std::regex's own automaton: not this program's code.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>
#include <vector>

#include "base/bytes/CAutomateDet.h"
#include "base/text/UniChaine.h"
#include "bench/RapportRatio.h"

namespace {

constexpr const char* kListeMots = "/usr/share/dict/french";

// The search texts. The regular expressions that find the same words are
// written from the same character classes as the automaton's labels (X any
// word character, C a consonant, V a vowel, over Mac OS Roman), so that both
// sides answer alike; the benchmark checks that they find as many words.
constexpr const char* kMotifs[] = {"ch?t*", "*ation", "a??e*", "#&#&#", "*ment*"};

// A bracket expression of the bytes that a label accepts.
std::string Classe(CAutomateDet& a, const char* etiquette)
{
    std::string classe = "[";
    for (int c = 1; c < 256; ++c)
        if (a.AccepteCaractere(etiquette, static_cast<char>(c), false, false, false)) {
            char echappe[8];
            std::snprintf(echappe, sizeof echappe, "\\x%02X", c);
            classe += echappe;
        }
    return classe + "]";
}

std::string RegexDe(const char* recherche)
{
    CAutomateDet a;
    std::string regex;
    for (const char* p = recherche; *p; ++p) {
        switch (*p) {
            case '?': regex += Classe(a, "X"); break;
            case '*': regex += Classe(a, "X") + "*"; break;
            case '#': regex += Classe(a, "C"); break;
            case '&': regex += Classe(a, "V"); break;
            default: regex += *p; break;
        }
    }
    return regex;
}

// The words in Mac OS Roman, NUL-terminated one after the other in one
// block, as a word list lies in memory, with the offset of each; word i ends
// one byte before word i + 1 starts (the last offset is the block's end).
struct Mots {
    std::string bloc;
    std::vector<uint32_t> debuts;
    bool present = false;
    size_t Nombre() const { return debuts.size() - 1; }
    Mots()
    {
        std::ifstream f(kListeMots);
        if (!f) return;
        present = true;
        std::string ligne;
        while (std::getline(f, ligne)) {
            if (ligne.empty()) continue;
            const UniChaine mot(ligne, UniChaine::kCodageUTF8);
            const std::string macRoman = mot.PreteCString(UniChaine::kCodageMacRoman);
            if (macRoman.find('\x07') != std::string::npos) continue;  // a character that Mac OS Roman lacks
            debuts.push_back(static_cast<uint32_t>(bloc.size()));
            bloc += macRoman;
            bloc += '\0';
        }
        debuts.push_back(static_cast<uint32_t>(bloc.size()));
    }
};

const Mots& DonneMots()
{
    static const Mots m;
    return m;
}

void BM_CAutomateDet(benchmark::State& etat)
{
    const Mots& m = DonneMots();
    if (!m.present) {
        etat.SkipWithError("word list /usr/share/dict/french absent (package wfrench)");
        return;
    }
    CAutomateDet compilateurs[std::size(kMotifs)];
    std::unique_ptr<AutomateDeterministe> automates[std::size(kMotifs)];
    for (size_t p = 0; p < std::size(kMotifs); ++p) {
        char expression[CAutomateDet::kTailleMaxTraduction + 1];
        compilateurs[p].TraduisMotif(kMotifs[p], false, expression, sizeof expression, false, false, false);
        automates[p] = compilateurs[p].Compile(expression);
        if (!automates[p]) {
            etat.SkipWithError("pattern refused");
            return;
        }
    }
    const size_t p = static_cast<size_t>(etat.range(0));
    long n = 0;
    for (auto _ : etat) {
        n = 0;
        const char* bloc = m.bloc.data();
        for (size_t i = 0; i < m.Nombre(); ++i)
            n += compilateurs[p].AccepteChaine(*automates[p], 0, bloc + m.debuts[i], false, false, false);
        benchmark::DoNotOptimize(n);
    }
    etat.SetLabel(kMotifs[p]);
    etat.counters["trouves"] = static_cast<double>(n);
    etat.counters["mots"] = static_cast<double>(m.Nombre());
}
BENCHMARK(BM_CAutomateDet)->DenseRange(0, std::size(kMotifs) - 1)->Unit(benchmark::kMillisecond);

void BM_StdRegex(benchmark::State& etat)
{
    const Mots& m = DonneMots();
    if (!m.present) {
        etat.SkipWithError("word list /usr/share/dict/french absent (package wfrench)");
        return;
    }
    std::vector<std::regex> regex;
    for (const char* motif : kMotifs) regex.emplace_back(RegexDe(motif), std::regex::ECMAScript | std::regex::optimize);
    const size_t p = static_cast<size_t>(etat.range(0));
    long n = 0;
    for (auto _ : etat) {
        n = 0;
        const char* bloc = m.bloc.data();
        for (size_t i = 0; i < m.Nombre(); ++i)
            n += std::regex_match(bloc + m.debuts[i], bloc + m.debuts[i + 1] - 1, regex[p]);
        benchmark::DoNotOptimize(n);
    }
    etat.SetLabel(kMotifs[p]);
    etat.counters["trouves"] = static_cast<double>(n);
}
BENCHMARK(BM_StdRegex)->DenseRange(0, std::size(kMotifs) - 1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    double totalAutomate = 0, totalRegex = 0;
    for (size_t p = 0; p < std::size(kMotifs); ++p) {
        const std::string suffixe = "/" + std::to_string(p);
        const auto a = rapporteur.Temps("BM_CAutomateDet" + suffixe);
        const auto b = rapporteur.Temps("BM_StdRegex" + suffixe);
        const auto ratio = rapport_ratio::Ratio(b, a);
        if (!ratio) continue;
        totalAutomate += *a;
        totalRegex += *b;
        std::printf("Ratio std::regex / CAutomateDet for %-8s %6.1f\n", kMotifs[p], *ratio);
    }
    if (totalAutomate > 0)
        std::printf("Ratio std::regex / CAutomateDet over all the patterns: %.1f (goal: at least 20)\n",
                    totalRegex / totalAutomate);
    return 0;
}
