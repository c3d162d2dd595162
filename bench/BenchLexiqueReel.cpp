// The compiled French lexicon (the build's data folder, or $ELVORIN_DATA)
// against Hunspell on the same dictionary (the folder of fr.aff and fr.dic,
// or $ELVORIN_HUNSPELL_DIR), in the same run, on the same words: 20,000
// forms of the dictionary and 20,000 absent forms (a present form with one
// letter changed).
// - exact walk of the lexicon vs Hunspell's spell() (goal: at least 10 times
//   faster);
// - loading the lexicon files with their tables (goal: at most 50 ms).
// The compile time itself is in the build log (report Zaduzodu.rapport).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/RapportRatio.h"
#include "engine/lexicon/CodeHuff.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/NiveauDeTRIE.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/ExpanseurHunspell.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"

#ifdef ELVORIN_BANC_HUNSPELL
#include <hunspell/hunspell.h>
#endif

namespace {

// Builds one shared fixture, then times lexicon walks, Hunspell and lexicon loading from it. The
// fixture is made on first use, before a timed loop starts: it loads the compiled lexicon, wires
// its tables to the trie walker, then expands the Hunspell dictionary into present and absent
// words kept in two encodings. A failure during that work leaves a message that the benchmarks
// test first and report as a skip. The main function turns the collected times into a speed ratio
// and a load time.
std::string Variable(const char* nom, const char* defaut)
{
    const char* v = std::getenv(nom);
    return v != nullptr && *v != 0 ? v : defaut;
}

// Counts the entries received, not the words found. The running total gives each walk a visible
// result that the compiler must keep.
struct Compte : RecepteurEntrees {
    long n = 0;
    void Recoit(const EntreeTrouvee&) override { ++n; }
};

struct Banc {
    // Empty means the fixture is usable; otherwise it holds the reason the benchmarks show when
    // they skip.
    std::string erreur;
    std::string dossierDonnees = Variable("ELVORIN_DATA", ELVORIN_DONNEES_BANC);
    std::string dossierHunspell = Variable("ELVORIN_HUNSPELL_DIR", ELVORIN_HUNSPELL_BANC);
    std::unique_ptr<DonneesZaduzodu> donnees;
    CodeHuff codes[TablesZaduzodu::kNbDescriptions];
    // Holds addresses of the elements of codes and is itself handed to niveau, so codes, pointeurs
    // and donnees live in the same object as the walker.
    CodeHuff* pointeurs[TablesZaduzodu::kNbDescriptions] = {};
    NiveauDeTRIE niveau;
    int racine = 0;
    // Entry i here and entry i of motsUtf8 are the same form, so the walk and Hunspell get
    // identical words in identical order.
    std::vector<std::string> motsMacRoman;  // present, then absent
    std::vector<std::string> motsUtf8;
#ifdef ELVORIN_BANC_HUNSPELL
    Hunhandle* hunspell = nullptr;
#endif

    // An early return still leaves a complete object, with hunspell null, so the destructor can
    // run normally.
    Banc()
    {
        std::string raison;
        donnees = DonneesZaduzodu::Charge(dossierDonnees, nullptr, &raison);
        if (donnees == nullptr) {
            erreur = "no compiled lexicon in " + dossierDonnees + ": " + raison;
            return;
        }
        const TablesZaduzodu& t = donnees->DonneTables();
        // Each decoder is initialised from its own description before the walker receives the
        // array of pointers.
        for (int i = 0; i < TablesZaduzodu::kNbDescriptions; ++i) {
            codes[i].Initialise(t.mesDescriptions[static_cast<std::size_t>(i)].data());
            pointeurs[i] = &codes[i];
        }
        niveau.MetsDecodeurs(pointeurs, &t);
        niveau.MetsDonnees(donnees->DonneTrie(), donnees->DonneTailleTrie());
        racine = static_cast<int>(t.maRacine);

        // The words: every 20th expanded form that Mac Roman writes, then
        // each of them with one letter changed when the result is no form.
        LecteurHunspell lecteur;
        try {
            lecteur.LisAffixes(dossierHunspell + "/fr.aff");
            lecteur.LisDictionnaire(dossierHunspell + "/fr.dic");
        } catch (const std::exception& e) {
            erreur = e.what();
            return;
        }
        ExpanseurHunspell expanseur(lecteur);
        std::vector<std::u32string> toutes;
        expanseur.ExpanseTout([&](const FormeExpansee& f) { toutes.push_back(f.forme); });
        // The set holds every expanded form, not just the sampled ones, because a changed word may
        // match a form that the sampling skipped.
        std::unordered_set<std::u32string> ensemble(toutes.begin(), toutes.end());
        ConvertisseurMacRoman convertisseur;
        std::vector<std::u32string> presentes;
        // Takes indexes 0, 20, 40 and so on; a refused form is passed over, not replaced by its
        // neighbour. Fewer than 400,000 expanded forms therefore give fewer than 20,000 words.
        for (std::size_t i = 0; i < toutes.size() && presentes.size() < 20000; i += 20) {
            std::string mr;
            if (convertisseur.Convertis(toutes[i], mr) == RefusMacRoman::aucun) presentes.push_back(toutes[i]);
        }
        std::vector<std::u32string> absentes;
        const std::u32string lettres = U"eaistnrulo";
        // At most four passes over the present forms, so the loop ends even if many changes are
        // rejected. With no present form the first test fails and the modulo by zero is never
        // reached.
        for (std::size_t i = 0; absentes.size() < presentes.size() && i < 4 * presentes.size(); ++i) {
            std::u32string f = presentes[i % presentes.size()];
            // For i = 3 and a five-letter form, position 21 % 5 = 1 receives lettres[3], 's'. The
            // quotient shifts the letter on each pass: with 20,000 forms, form 0 gets 'e' at i = 0
            // but 'a' at i = 20,000.
            f[(i * 7) % f.size()] = lettres[(i / presentes.size() + i) % lettres.size()];
            // Also rejects a change that put back the same letter, since the form is then still in
            // the set.
            if (ensemble.count(f) == 0) absentes.push_back(f);
        }
        for (const auto* liste : {&presentes, &absentes}) {
            for (const std::u32string& f : *liste) {
                std::string mr;
                // The result is not tested: the present forms have already passed this conversion,
                // and the letters swapped in are plain ASCII, which Mac Roman includes.
                convertisseur.Convertis(f, mr);
                motsMacRoman.push_back(mr);
                motsUtf8.push_back(EncodeUtf8(f));
            }
        }
#ifdef ELVORIN_BANC_HUNSPELL
        hunspell = Hunspell_create((dossierHunspell + "/fr.aff").c_str(), (dossierHunspell + "/fr.dic").c_str());
#endif
    }
    ~Banc()
    {
#ifdef ELVORIN_BANC_HUNSPELL
        if (hunspell) Hunspell_destroy(hunspell);
#endif
    }
};

// Returned by reference so that all benchmarks share one costly setup and the stored addresses
// stay valid.
Banc& LeBanc()
{
    static Banc b;
    return b;
}

// One pass over the 40,000 words.
void BM_MarcheExacte(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    Compte c;
    for (auto _ : etat) {
        for (const std::string& f : b.motsMacRoman) b.niveau.ChercheExacte(b.racine, f.data(), f.data() + f.size(), c);
    }
    benchmark::DoNotOptimize(c.n);
    etat.counters["mots"] = static_cast<double>(b.motsMacRoman.size());
}
BENCHMARK(BM_MarcheExacte)->Unit(benchmark::kMillisecond);

#ifdef ELVORIN_BANC_HUNSPELL
void BM_HunspellSpell(benchmark::State& etat)
{
    Banc& b = LeBanc();
    // A null handle is tested separately because its creation does not set erreur, so the other
    // benchmarks can still run.
    if (!b.erreur.empty() || b.hunspell == nullptr) {
        etat.SkipWithError(b.erreur.empty() ? "Hunspell could not open the dictionary" : b.erreur.c_str());
        return;
    }
    long trouves = 0;
    for (auto _ : etat) {
        for (const std::string& f : b.motsUtf8) trouves += Hunspell_spell(b.hunspell, f.c_str());
    }
    benchmark::DoNotOptimize(trouves);
    etat.counters["mots"] = static_cast<double>(b.motsUtf8.size());
}
BENCHMARK(BM_HunspellSpell)->Unit(benchmark::kMillisecond);
#endif

void BM_ChargementLexique(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    // The loaded object is destroyed at the end of each iteration, so the time includes freeing
    // it.
    for (auto _ : etat) {
        auto d = DonneesZaduzodu::Charge(b.dossierDonnees, nullptr, nullptr);
        benchmark::DoNotOptimize(d.get());
    }
}
BENCHMARK(BM_ChargementLexique)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    rapport_ratio::RapporteurTemps rapporteur;
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    // Times are looked up by function name, so renaming a benchmark means changing its string here
    // too.
    const auto marche = rapporteur.TempsFonction("BM_MarcheExacte");
    const auto hunspell = rapporteur.TempsFonction("BM_HunspellSpell");
    // Hunspell's time is the numerator: 50 ms against 4 ms would print 12.5. Without
    // ELVORIN_BANC_HUNSPELL no benchmark of that name is registered.
    if (const auto r = rapport_ratio::Ratio(hunspell, marche))
        std::printf("Exact walk %.1f times faster than Hunspell spell() on %zu words (goal: at least 10)\n", *r,
                    LeBanc().motsMacRoman.size());
    // Printed as milliseconds without conversion, in step with the unit set where the benchmark is
    // registered.
    if (const auto c = rapporteur.TempsFonction("BM_ChargementLexique"))
        std::printf("Loading the lexicon: %.1f ms (goal: at most 50 ms)\n", *c);
    benchmark::Shutdown();
    return 0;
}
