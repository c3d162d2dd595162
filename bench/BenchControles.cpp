// The controls library's text utilities:
//   - the French comparison (localizedCaseInsensitiveCompare) against ICU's
//     ucol_strcoll on the same collator, over the same pairs of French words
//     (goal: at most 1.3 times ICU's time);
//   - doubleClickAtIndex at every index of a French sentence (goal: at most
//     200 ns per selection);
//   - AttrStringPourHTMLRapide on a label of 200 characters with bold runs
//     (goal: at most 5 µs).
// Prints the ratio and the times against their goals at the end.

#include <benchmark/benchmark.h>

#include <unicode/ucol.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/RapportRatio.h"
#include "controls/ComparaisonFrancaise.h"
#include "controls/FonctionsExportees.h"
#include "controls/SelectionFrancaise.h"

namespace {

// Every ordered pair of the 36 words, each word with itself included: 36 x 36 = 1296 pairs. Equal
// strings, pairs differing only by case or accent and unrelated words are thus all timed, in both
// orders. The list is built on the first call and kept, and both comparison benchmarks fetch it
// before their loops, so its construction is not timed.
const std::vector<std::pair<std::u16string, std::u16string>>& Paires()
{
    static const auto paires = [] {
        const std::u16string mots[] = {
            u"école",  u"Ecole",  u"côte",     u"cote",     u"coté",          u"côté",    u"aujourd'hui", u"Élève",
            u"élevé",  u"maison", u"MAISON",   u"pêche",    u"péché",         u"pécher",  u"cœur",        u"coeur",
            u"naïve",  u"naive",  u"garçon",   u"Garcon",   u"porte-monnaie", u"portée",  u"l’avion",     u"l'avion",
            u"Québec", u"quebec", u"ça",       u"Ça va",    u"ambigüe",       u"ambiguë", u"déjà",        u"deja",
            u"être",   u"etre",   u"français", u"Française"};
        std::vector<std::pair<std::u16string, std::u16string>> p;
        for (const auto& a : mots)
            for (const auto& b : mots) p.emplace_back(a, b);
        return p;
    }();
    return paires;
}

void BM_ComparaisonFrancaise(benchmark::State& state)
{
    const auto& paires = Paires();
    for (auto _ : state) {
        // The results are summed and the sum handed to DoNotOptimize, so that the compiler cannot
        // drop comparisons whose results nobody reads.
        int somme = 0;
        for (const auto& [a, b] : paires) somme += localizedCaseInsensitiveCompare(a, b);
        benchmark::DoNotOptimize(somme);
    }
    // One iteration runs through the whole list, so the item rate counts single comparisons, not
    // passes.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(paires.size()));
}
BENCHMARK(BM_ComparaisonFrancaise);

void BM_ComparaisonICU(benchmark::State& state)
{
    const auto& paires = Paires();
    // Fetched once, ahead of the loop, and not closed here. The lengths are passed to ucol_strcoll
    // explicitly, so it does not have to look for a terminator.
    UCollator* c = CollateurFrancaisDuFil();
    for (auto _ : state) {
        int somme = 0;
        for (const auto& [a, b] : paires)
            somme +=
                ucol_strcoll(c, a.data(), static_cast<int32_t>(a.size()), b.data(), static_cast<int32_t>(b.size()));
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(paires.size()));
}
BENCHMARK(BM_ComparaisonICU);

// Mixes straight and typographic apostrophes, a hyphenated word, accents, a ligature and
// punctuation set off by a space, so the selection meets several kinds of word boundary.
const std::u16string kPhrase =
    u"Aujourd'hui, l'élève qu'on attendait n'est pas venu : il a pris le porte-monnaie d’huile de sa sœur.";

void BM_DoubleClic(benchmark::State& state)
{
    for (auto _ : state) {
        size_t somme = 0;
        // Every index is tried, those on spaces and punctuation included; one iteration is
        // therefore kPhrase.size() selections.
        for (size_t i = 0; i < kPhrase.size(); ++i) somme += doubleClickAtIndex(kPhrase, i).longueur;
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kPhrase.size()));
}
BENCHMARK(BM_DoubleClic);

// The pattern has 42 characters, tags included, so the loop stops at five copies, 210 characters,
// and the cut to 200 keeps 32 of the last one. The label therefore ends in an unfinished "<b", and
// it also holds a bare "<" that opens no tag. The text is plain ASCII, so bytes and characters
// agree.
std::string Etiquette200()
{
    std::string s;
    while (s.size() < 200) s += "Le <b>mot</b> juste, x < y et <b>deux</b> ";
    s.resize(200);
    return s;
}

void BM_AttrStringPourHTMLRapide(benchmark::State& state)
{
    const std::string etiquette = Etiquette200();
    for (auto _ : state) {
        auto t = AttrStringPourHTMLRapide(etiquette, 2, 5);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_AttrStringPourHTMLRapide);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto nous = rapporteur.TempsFonction("BM_ComparaisonFrancaise");
    const auto icu = rapporteur.TempsFonction("BM_ComparaisonICU");
    // Our time comes first, so a value above 1 means slower than ICU. Both benchmarks make the
    // same number of comparisons per iteration, which lets whole iterations be compared.
    if (auto r = rapport_ratio::Ratio(nous, icu))
        std::printf("French comparison: %.2f times ICU's ucol_strcoll on the same collator (goal <= 1.3)\n", *r);
    // The time is that of one pass over the sentence, in nanoseconds; dividing by its length gives
    // the time of one selection.
    if (auto d = rapporteur.TempsFonction("BM_DoubleClic"))
        std::printf("doubleClickAtIndex: %.1f ns per selection (goal <= 200)\n",
                    *d / static_cast<double>(kPhrase.size()));
    if (auto h = rapporteur.TempsFonction("BM_AttrStringPourHTMLRapide"))
        std::printf("AttrStringPourHTMLRapide of 200 characters: %.2f us (goal <= 5)\n", *h / 1000);
    return 0;
}
