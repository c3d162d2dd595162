// The corpus index on 10 MB of French text: the sort of the suffix array on
// 8 threads against the same sort on 1 thread (goal: at least 4 times
// faster), the whole indexing, and a one-word search on the index against a
// linear scan of the texts for the same word (goal: at least 100 times
// faster).
//
// The text: the words of the French Debian Reference (or of a built-in
// paragraph when it is not installed) drawn at random into sentences, cut
// into 100 files.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "base/text/ListeT.h"
#include "base/text/UniChaine.h"
#include "base/text/UniChemin.h"
#include "bench/PhrasesReference.h"
#include "bench/RapportRatio.h"
#include "bench/TexteFrancais.h"
#include "engine/framework/IndexationFichiers.h"
#include "engine/framework/IndexationFichiersReceveur.h"
#include "engine/framework/TriPositionSuffixe.h"
#include "platform/sys/Processeurs.h"

namespace {

// Divided by the number of files, this gives each text a minimum of 100,000 bytes.
constexpr size_t kTailleCorpus = 10 * 1000 * 1000;
constexpr int kNbFichiers = 100;
// The words searched: a frequent one of the text, and a rare one (chosen
// among the words drawn 20 to 40 times).
const char* const kMotFrequent = "paquet";

// Drops the indexer's messages, so that no output mixes with the benchmark's own or adds to its
// time.
class ReceveurMuet : public bdx::IndexationFichiersReceveur {
public:
    void RecoisMessage(bdx::IndexationFichiers&, const UniChaine&) override {}
};

// Entry f of noms and of textes describe the same file: textes keeps in memory the bytes written
// to disk, for the suffix sort and the linear scan. The names are relative to dossier.
struct Corpus {
    std::filesystem::path dossier;
    std::vector<std::string> noms;
    std::vector<std::string> textes;
    UniChemin index;
    std::string motRare;
};

// Splits the sentences at white space and keeps repeated words, so that a word frequent in the
// source is also drawn often. Punctuation stays attached to its word. The fallback paragraph is
// converted to MacRoman, the encoding in which the searches are made.
std::vector<std::string> Vocabulaire()
{
    std::vector<std::string> mots;
    std::vector<std::string> phrases = phrases_reference::Phrases();
    if (phrases.empty()) {
        const std::u16string p = texte_francais::Paragraphes(1);
        phrases.push_back(UniChaine(reinterpret_cast<const UniChar*>(p.data()), static_cast<int>(p.size()))
                              .PreteCString(UniChaine::kCodageMacRoman));
    }
    for (const std::string& phrase : phrases) {
        std::istringstream flux(phrase);
        for (std::string mot; flux >> mot;) mots.push_back(mot);
    }
    return mots;
}

// Indexes the corpus files into the index file, silently.
bool Indexe(const Corpus& corpus, const UniChemin& index)
{
    ReceveurMuet muet;
    bdx::IndexationFichiers indexeur;
    indexeur.DefinisReceveur(&muet);
    // The folder is given apart because the list below holds bare file names.
    indexeur.DefinisDossierCorpus(UniChemin(corpus.dossier.string().c_str()));
    bdx::ListeT<UniChemin> chemins;
    for (const std::string& nom : corpus.noms) chemins.AjouteFin(UniChemin(nom.c_str()));
    indexeur.DefinisFichiers(chemins);
    return indexeur.Indexe(index);
}

// Runs once, on the first call: draws the texts, writes them, picks the rare word and builds the
// index that the searches open. The fixed seed makes the draws repeat from run to run for the same
// vocabulary.
const Corpus& LeCorpus()
{
    static const Corpus corpus = [] {
        Corpus c;
        c.dossier = std::filesystem::temp_directory_path() / ("bench-indexation-" + std::to_string(::getpid()));
        std::filesystem::create_directories(c.dossier);
        const std::vector<std::string> mots = Vocabulaire();
        std::mt19937 hasard(42);
        c.textes.resize(kNbFichiers);
        for (int f = 0; f < kNbFichiers; ++f) {
            std::string& t = c.textes[f];
            // Adds whole sentences of 6 to 20 words, so a text goes past its minimum by part of a
            // sentence. The last word of each is followed by a full stop and a space, the others
            // by a space.
            while (t.size() < kTailleCorpus / kNbFichiers) {
                const size_t n = 6 + hasard() % 15;
                for (size_t i = 0; i < n; ++i) t += mots[hasard() % mots.size()] + (i + 1 < n ? " " : ". ");
            }
            c.noms.push_back("texte-" + std::to_string(f) + ".txt");
            // The temporary stream is closed at the end of the statement, so the file is complete
            // before the indexing reads it.
            std::ofstream(c.dossier / c.noms.back(), std::ios::binary) << t;
        }
        // Counts the words as they stand between spaces: "paquet." at the end of a sentence is a
        // different entry from "paquet".
        std::map<std::string, int> tirages;
        for (const std::string& t : c.textes) {
            std::istringstream flux(t);
            for (std::string mot; flux >> mot;) ++tirages[mot];
        }
        // The map is in alphabetical order and the first match is kept, so the choice is the same
        // for the same texts. Accented letters, capitals and punctuation fail the a to z test: a
        // seven-letter plain word drawn 25 times qualifies, the same word with a comma does not.
        for (const auto& [mot, n] : tirages) {
            const bool lettres = std::all_of(mot.begin(), mot.end(), [](char l) { return l >= 'a' && l <= 'z'; });
            if (n >= 20 && n <= 40 && mot.size() >= 6 && lettres) {
                c.motRare = mot;
                break;
            }
        }
        c.index = UniChemin((c.dossier / "index").string().c_str());
        Indexe(c, c.index);
        return c;
    }();
    return corpus;
}

void BM_TriSuffixes(benchmark::State& etat)
{
    const Corpus& corpus = LeCorpus();
    bdx::ListeT<bdx::DonneesFichier> donnees;
    bdx::ListeT<bdx::PositionSuffixe> positions;
    // Makes one position per byte of each text, about ten million in all, in file order and thus
    // unsorted. The file number fits 16 bits, there being 100 files.
    for (size_t f = 0; f < corpus.textes.size(); ++f) {
        // The field takes a plain char*, hence the cast. The corpus is static, so the pointers
        // stay valid during the sort.
        donnees.AjouteFin(bdx::DonneesFichier{const_cast<char*>(corpus.textes[f].c_str()), corpus.textes[f].size()});
        for (uint32_t o = 0; o < corpus.textes[f].size(); ++o)
            positions.AjouteFin(bdx::PositionSuffixe{o, 0, static_cast<uint16_t>(f)});
    }
    const bdx::_TriPositionSuffixe avant(donnees);
    plat::MetsNbProcesseursEssai(static_cast<int>(etat.range(0)));
    for (auto _ : etat) {
        etat.PauseTiming();
        // Each round needs a fresh unsorted copy, since sorting a sorted list would be a different
        // task; the copying is kept out of the time.
        bdx::ListeT<bdx::PositionSuffixe> copie = positions;
        etat.ResumeTiming();
        copie.TrieEnParallele(avant);
        benchmark::DoNotOptimize(copie.DonneTaille());
    }
    // The setting is not local to this function, so it is put back to 0 before the next benchmark
    // runs.
    plat::MetsNbProcesseursEssai(0);
    etat.counters["positions"] = static_cast<double>(positions.DonneTaille());
}
// Wall-clock time is needed here: the processor time of the main thread would leave out the work
// done on other threads.
BENCHMARK(BM_TriSuffixes)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Indexe(benchmark::State& etat)
{
    const Corpus& corpus = LeCorpus();
    // Writes to a second index file, leaving alone the one that the searches open.
    for (auto _ : etat)
        if (!Indexe(corpus, UniChemin((corpus.dossier / "index-bis").string().c_str()))) etat.SkipWithError("Indexe");
}
BENCHMARK(BM_Indexe)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Shared by the index search and the linear scan, so that both look for the same word. Both
// strings are static, so the reference remains valid.
const std::string& Mot(const Corpus& corpus, int64_t rare)
{
    static const std::string frequent = kMotFrequent;
    return rare ? corpus.motRare : frequent;
}

// First arg 1: the index in memory; 0: read through the file. Second arg 1:
// the rare word; 0: the frequent one.
void BM_ChercheMot(benchmark::State& etat)
{
    const Corpus& corpus = LeCorpus();
    bdx::IndexationFichiers index;
    ReceveurMuet muet;
    index.DefinisReceveur(&muet);
    index.DefinisCodage(UniChaine::kCodageMacRoman);
    // The choice between memory and file is made before Ouvre. When Ouvre returns 0 the benchmark
    // is marked as failed and left before its loop.
    index.DefinisEnMemoire(etat.range(0) != 0);
    if (index.Ouvre(corpus.index) == 0) {
        etat.SkipWithError("Ouvre");
        return;
    }
    const UniChaine mot(Mot(corpus, etat.range(1)).c_str(), UniChaine::kCodageMacRoman);
    bdx::ResultatsCorpus resultats;
    for (auto _ : etat) {
        index.ChercheTexte(mot, resultats, 1u << 30, 0, 0);
        benchmark::DoNotOptimize(resultats.DonneNbOccurrences());
    }
    etat.counters["occurrences"] = static_cast<double>(resultats.DonneNbOccurrences());
}
BENCHMARK(BM_ChercheMot)->Args({1, 0})->Args({0, 0})->Args({1, 1})->Args({0, 1})->Unit(benchmark::kMicrosecond);

void BM_ParcoursLineaire(benchmark::State& etat)
{
    const Corpus& corpus = LeCorpus();
    const std::string& mot = Mot(corpus, etat.range(0));
    size_t n = 0;
    for (auto _ : etat) {
        // Reset in each round, so that the counter gives the occurrences of one scan, not their
        // sum over the rounds.
        n = 0;
        for (const std::string& t : corpus.textes) {
            const std::string_view v(t);
            // Finds the bytes anywhere, even inside a longer word: "paquets paquet" counts 2, at
            // offsets 0 and 8. Going on from i + 1 would also catch overlapping matches.
            for (size_t i = v.find(mot); i != std::string_view::npos; i = v.find(mot, i + 1)) ++n;
        }
        benchmark::DoNotOptimize(n);
    }
    etat.counters["occurrences"] = static_cast<double>(n);
}
BENCHMARK(BM_ParcoursLineaire)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    // These names carry the suffixes that Iterations(1) and UseRealTime() add to the registered
    // name. Changing either at the registration means changing them here, or the line is no longer
    // printed.
    const auto tri = rapport_ratio::Ratio(rapporteur.Temps("BM_TriSuffixes/1/iterations:1/real_time"),
                                          rapporteur.Temps("BM_TriSuffixes/8/iterations:1/real_time"));
    if (tri) std::printf("Suffix sort, 1 thread / 8 threads: %.2f (goal: at least 4)\n", *tri);
    for (int rare : {0, 1}) {
        // One scan time serves both comparisons. In the search names the first number is the
        // memory or file mode and the second the word, as in Args.
        const auto lineaire = rapporteur.Temps("BM_ParcoursLineaire/" + std::to_string(rare));
        const char* quel = rare ? "rare word" : "frequent word";
        const auto enMemoire =
            rapport_ratio::Ratio(lineaire, rapporteur.Temps("BM_ChercheMot/1/" + std::to_string(rare)));
        const auto surFichier =
            rapport_ratio::Ratio(lineaire, rapporteur.Temps("BM_ChercheMot/0/" + std::to_string(rare)));
        if (enMemoire)
            std::printf("One-word search (%s), linear scan / index in memory: %.0f (goal: at least 100)\n", quel,
                        *enMemoire);
        if (surFichier)
            std::printf("One-word search (%s), linear scan / index read from its file: %.0f\n", quel, *surFichier);
    }
    if (const auto total = rapporteur.TempsFonction("BM_Indexe"))
        std::printf("Indexing 10 MB: %.0f ms in all\n", *total);
    // The path is put together again instead of being asked of LeCorpus(), which would build the
    // whole corpus if a filter had left its benchmarks out. With the error code, a failed removal
    // throws no exception.
    std::error_code erreur;
    std::filesystem::remove_all(
        std::filesystem::temp_directory_path() / ("bench-indexation-" + std::to_string(::getpid())), erreur);
    return 0;
}
