// The dictionaries' searches on the lists the build compiled (Zaduzodu.03.psi,
// Zaduzodu.09.psi). Prints at the end:
//   - RecoisResultats for the completions of «mai» (goal: at most 5 ms);
//   - the median of a proposal search, request to receiver (goal: at most
//     15 ms);
//   - the anagram search of «orange» (goal: at most 1 ms) and with two added
//     letters (goal: at most 20 ms), against a plain scan of the anagram
//     keys held in memory (goals: at least 20 and 5 times faster);
//   - the personal dictionary's proposal search of «zibr» among 1,000
//     personal words, 20 of which begin with it (goal: at most 1 ms).
// Without the compiled files the searches are skipped.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "base/io/AutomateAcycliqueMin.h"
#include "base/text/CleAnagramme.h"
#include "bench/RapportRatio.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/RechercheDicoAnagrammes.h"
#include "dictionaries/RechercheDicoPerso.h"
#include "dictionaries/RechercheDicoZaduzodu.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/RecuperationDicoPerso.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/dictionaries/EcrivainDicoPerso.h"

namespace {

std::string Fichier(const char* nom)
{
    return std::string(ELVORIN_DONNEES_BANC) + "/" + nom;
}

// Lets the benchmark's thread sleep until a proposal search has delivered. Each delivery stores
// the number of records and adds one to appels under the mutex, then wakes the waiters; the list
// itself is not kept.
class Attente : public bdx::ReceveurRechercheDico {
public:
    void RecoisResultatsRecherche(bdx::RechercheDico*, const UniChaine&, const bdx::ListeInfoPourFormeDico& r) override
    {
        std::lock_guard<std::mutex> v(m);
        n = r.DonneTaille();
        ++appels;
        c.notify_all();
    }
    // avant must be the value of appels read before the search is started. With avant = 5, the
    // wait ends once appels is 6; if the delivery came before this call, the predicate is already
    // true and the thread does not sleep. There is no time limit: without a delivery the call does
    // not return.
    void Attends(int avant)
    {
        std::unique_lock<std::mutex> v(m);
        c.wait(v, [&] { return appels > avant; });
    }
    std::mutex m;
    std::condition_variable c;
    int appels = 0;
    unsigned long n = 0;
};

// The order of the members matters. principale holds the address of attente, and anagrammes is
// given that of principale, so each is declared after what it points to, and is built after it and
// destroyed before it.
struct Listes {
    Attente attente;
    std::unique_ptr<bdx::RechercheDicoZaduzodu> principale;
    std::unique_ptr<bdx::RechercheDicoAnagrammes> anagrammes;
    std::vector<std::u16string> cles;  // every key of 09, for the scan
    Listes()
    {
        principale =
            std::make_unique<bdx::RechercheDicoZaduzodu>(UniChemin(Fichier("Zaduzodu.03.psi").c_str()), &attente, 12);
        principale->ImposeRectifieePreferee(false);
        anagrammes = std::make_unique<bdx::RechercheDicoAnagrammes>(UniChemin(Fichier("Zaduzodu.09.psi").c_str()),
                                                                    principale.get());
        // The anagram list is opened a second time, as a bare automaton, to read its keys with the
        // pattern «*». They are copied into cles, so the scan works on plain strings in memory and
        // pays nothing for the automaton.
        bdx::AutomateAcycliqueMin a(UniChemin(Fichier("Zaduzodu.09.psi").c_str()), 0);
        bdx::ListeMotsTrouves tous;
        a.ChercheMotif(UniChaine("*", UniChaine::kCodageUTF8), tous, 0);
        for (const bdx::MotTrouve& m : tous) cles.emplace_back(m.monMot.Vue());
    }
    // Both lists must be open, even for a benchmark that uses just one of them.
    bool Ouvertes() const { return principale->EstOuvert() && anagrammes->EstOuvert(); }
};

Listes& DonneListes()
{
    // Built on the first call and shared by the benchmarks after that. They call this before their
    // timed loop, so opening the lists and copying the keys is not measured.
    static Listes l;
    return l;
}

void BM_RecoisResultatsMai(benchmark::State& state)
{
    Listes& l = DonneListes();
    if (!l.Ouvertes()) return state.SkipWithError("no compiled lists");
    bdx::AutomateAcycliqueMin a(UniChemin(Fichier("Zaduzodu.03.psi").c_str()), 0);
    bdx::ListeT<UniChaine> mots;
    mots.AjouteFin(UniChaine("mai", UniChaine::kCodageUTF8));
    bdx::OptionsAutomate o;
    o.drapeaux = 14;
    bdx::ListeMotsTrouves trouves;
    // The prefix search runs once, before the loop: the time measured is that of RecoisResultats
    // alone, given the same words and completions at each iteration.
    a.CherchePrefixes(mots, trouves, o, 0);
    for (auto _ : state) l.principale->RecoisResultats(mots, trouves);
    state.counters["completions"] = trouves.DonneNombre();
}
BENCHMARK(BM_RecoisResultatsMai)->Unit(benchmark::kMillisecond);

// Negative until the proposal benchmark has run; main prints the median only from 0 up, so a
// skipped or filtered benchmark prints nothing.
double gMedianePropositionsMs = -1;

void BM_PropositionsMai(benchmark::State& state)
{
    Listes& l = DonneListes();
    if (!l.Ouvertes()) return state.SkipWithError("no compiled lists");
    const UniChaine mai("mai", UniChaine::kCodageUTF8);
    std::vector<double> temps;
    for (auto _ : state) {
        // Each search is timed by hand because the library's own figure is a mean over the loop,
        // while the goal is set on the median.
        const auto debut = std::chrono::steady_clock::now();
        int avant;
        {
            // The counter is read under the receiver's mutex and before Recherche. Read after it,
            // the counter could already include this delivery, and Attends would wait for one more
            // that nobody asked for.
            std::lock_guard<std::mutex> v(l.attente.m);
            avant = l.attente.appels;
        }
        l.principale->Recherche(mai, 0);
        l.attente.Attends(avant);
        temps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
    }
    // For an even number of times this takes the upper of the two middle ones: of 4 sorted times,
    // index 2, the third. The library may call the function several times with more iterations;
    // the last call's median stays.
    std::sort(temps.begin(), temps.end());
    if (!temps.empty()) gMedianePropositionsMs = temps[temps.size() / 2];
}
BENCHMARK(BM_PropositionsMai)->Unit(benchmark::kMillisecond);

void BM_Anagrammes(benchmark::State& state)
{
    Listes& l = DonneListes();
    if (!l.Ouvertes()) return state.SkipWithError("no compiled lists");
    bdx::OptionsAutomate o;
    o.nbLettresAjoutees = static_cast<uint8_t>(state.range(0));
    const UniChaine orange("orange", UniChaine::kCodageUTF8);
    unsigned long n = 0;
    for (auto _ : state) {
        // A new list for each search, so that n is the count of one search. Making and freeing it
        // is part of the time.
        bdx::ListeInfoPourFormeDico sortie(16);
        l.anagrammes->Recherche(orange, sortie, o, 0, 500);
        n = sortie.DonneTaille();
    }
    state.counters["records"] = static_cast<double>(n);
}
BENCHMARK(BM_Anagrammes)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// Every key tried: the query's letters, each used once, inside the key,
// which has exactly `ajoutees` letters more.
void BM_ParcoursCles(benchmark::State& state)
{
    Listes& l = DonneListes();
    if (!l.Ouvertes()) return state.SkipWithError("no compiled lists");
    const size_t ajoutees = static_cast<size_t>(state.range(0));
    const std::u16string q = bdx::CleAnagramme(u"orange");
    // Orders by the letter without its accent, then by code. If SansAccent turns é into e, é falls
    // between e and f, though its code (233) is above that of f (102). std::includes needs both
    // the key and the query sorted by this same order.
    auto avant = [](char16_t a, char16_t b) {
        const char16_t sa = UniCaractere::SansAccent(a), sb = UniCaractere::SansAccent(b);
        return sa != sb ? sa < sb : a < b;
    };
    size_t n = 0;
    for (auto _ : state) {
        n = 0;
        // The length is compared first, so std::includes runs only on keys of the right size. It
        // respects repeated letters: one that occurs twice in the query must occur at least twice
        // in the key.
        for (const std::u16string& k : l.cles)
            if (k.size() == q.size() + ajoutees && std::includes(k.begin(), k.end(), q.begin(), q.end(), avant)) ++n;
        benchmark::DoNotOptimize(n);
    }
    state.counters["keys"] = static_cast<double>(n);
}
BENCHMARK(BM_ParcoursCles)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// 1,000 personal words in the support folder of a temporary XDG_DATA_HOME:
// «zibr» and 19 of its extensions, and 980 words of syllables.
class Personnel : public bdx::ReceveurRechercheDico {
public:
    Personnel() : xdg("XDG_DATA_HOME", donnees.Chemin().c_str())
    {
        const std::string support = donnees / "Quorel";
        ::mkdir(support.c_str(), 0755);
        std::vector<dico_perso_essai::MotEssai> mots;
        // i = 0 gives «zibr», i = 1 «zibroue», i = 2 «zibrouee», up to 19 final e: 20 different
        // words.
        for (int i = 0; i < 20; ++i) mots.push_back({"zibr" + std::string(i > 0 ? "ou" : "") + std::string(i, 'e')});
        const char* syllabes[] = {"ba", "ce", "di", "fo", "gu", "la", "me", "ni", "po", "ru"};
        // The three decimal digits of i choose the syllables, units first: i = 123 gives «fo»,
        // «di», «ce», hence «fodicex». i stops at 979, below 1,000, so no word comes twice, and
        // none begins with «zibr».
        for (int i = 0; static_cast<int>(mots.size()) < 1000; ++i)
            mots.push_back({std::string(syllabes[i % 10]) + syllabes[(i / 10) % 10] + syllabes[(i / 100) % 10] + "x"});
        ecrit = dico_perso_essai::EcrisDicoPerso(support, kNomDicoPerso, mots).ecrit;
        MetsDossierLexique(ELVORIN_DONNEES_BANC);
        // If the tables can't be initialised, ecrit goes back to false and recherche stays null;
        // the benchmark is then skipped instead of the exception ending the program.
        try {
            InitialiseTablesHuff();
        } catch (...) {
            ecrit = false;
            return;
        }
        Analex::InstalleConstructeurMotsEternelsDepuisTable();
        DicoUsagerDisque::Installe();
        recherche = std::make_unique<bdx::RechercheDicoPerso>(this, 12);
    }
    // Writes n without a lock or a signal, unlike Attente: the benchmark reads it right after its
    // loop and so relies on Recherche having delivered before it returns.
    void RecoisResultatsRecherche(bdx::RechercheDico*, const UniChaine&, const bdx::ListeInfoPourFormeDico& r) override
    {
        n = r.DonneTaille();
    }
    // Declared before xdg, whose initialiser needs its path. Destruction runs the other way: the
    // search, then the variable, then the folder.
    outils_fichiers::DossierTemporaire donnees;
    outils_fichiers::VariableTemporaire xdg;
    bool ecrit = false;
    unsigned long n = 0;
    std::unique_ptr<bdx::RechercheDicoPerso> recherche;
};

void BM_RechercheDicoPerso(benchmark::State& state)
{
    static Personnel p;
    // recherche is tested before it is used, since the constructor can return without making it.
    if (!p.ecrit || !p.recherche || !p.recherche->EstOuvert()) return state.SkipWithError("no personal dictionary");
    const UniChaine zibr("zibr", UniChaine::kCodageUTF8);
    for (auto _ : state) p.recherche->Recherche(zibr, 0);
    state.counters["records"] = static_cast<double>(p.n);
    // 12 is also the number given to the search's constructor, and is less than the 20 words that
    // begin with «zibr». Any other count turns the run into an error.
    if (p.n != 12) state.SkipWithError("the personal words were not found");
}
BENCHMARK(BM_RechercheDicoPerso)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    if (const auto t = rapporteur.TempsFonction("BM_RecoisResultatsMai"))
        std::printf("RecoisResultats «mai»: %.2f ms (goal: at most 5)\n", *t);
    if (gMedianePropositionsMs >= 0)
        std::printf("Proposal search «mai», median: %.2f ms (goal: at most 15)\n", gMedianePropositionsMs);
    // The suffixes the library adds to a benchmark's name for Arg(0) and Arg(2); buts follows the
    // same order. noms[i] + 1 skips the slash when printing.
    const char* noms[] = {"/0", "/2"};
    const char* buts[] = {"at most 1000 us, ratio at least 20", "at most 20000 us, ratio at least 5"};
    for (int i = 0; i < 2; ++i) {
        const auto t = rapporteur.Temps(std::string("BM_Anagrammes") + noms[i]);
        // The scan comes first, so a larger ratio means a faster search: 400 us against 10 us
        // gives 40.
        const auto r = rapport_ratio::Ratio(rapporteur.Temps(std::string("BM_ParcoursCles") + noms[i]), t);
        if (t && r)
            std::printf("Anagrams «orange» +%s letters: %.0f us, scan / search %.1f (goal: %s)\n", noms[i] + 1, *t, *r,
                        buts[i]);
    }
    if (const auto t = rapporteur.Temps("BM_RechercheDicoPerso"))
        std::printf("Personal search «zibr» among 1,000 words: %.0f us (goal: at most 1000)\n", *t);
    return 0;
}
