// The dictionaries' word automaton on the main word list the build compiled
// (Zaduzodu.03.psi), against a plain scan of the same words held in memory,
// each word tried by a matcher of the same rules (tests/base/io/
// automate/MotsAutomateEssai.h). Prints at the end:
//   - DonneMotParNumero per word (goal: at most 2 µs);
//   - the scan / automaton ratios of ChercheMotif «ch?t» (goal: at least 50)
//     and «*tion» (goal: at least 1), and of ChercheMotsApproches «chat» with
//     one added letter (goal: at least 20);
//   - the median time of the asynchronous prefix search of «mai», request to
//     delivery (goal: at most 10 ms);
//   - what five automata opened on the file add to the process's resident
//     memory, against the file's size (goal: at most 1.1);
//   - the word lists' step time of the report (goal: at most 3 s);
//   - 1,000 UniChaineHTML appends beside 1,000 plain UniChaine appends of the
//     same texts (goal: at most 100 µs).
// Without the compiled file the searches are skipped.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/io/AutomateAcycliqueMin.h"
#include "base/io/FichierIndexe.h"
#include "base/text/UniChaineHTML.h"
#include "bench/RapportRatio.h"
#include "tests/base/io/automate/MotsAutomateEssai.h"

namespace {

// The folder is a macro fixed at compile time, so no argument or environment variable changes
// which compiled list is measured.
std::string Chemin03()
{
    return std::string(ELVORIN_DONNEES_BANC) + "/Zaduzodu.03.psi";
}

// The index in mots is the word's number in the automaton, so both sides of each comparison work
// on the same words: one through the file, the other in memory.
struct Donnees {
    std::unique_ptr<bdx::AutomateAcycliqueMin> automate;
    std::vector<std::u16string> mots;  // every word, by number
};

// Built on the first call and never deleted. Each benchmark that uses it goes through Pret first,
// which puts the opening and the full read of the words before the timed loop.
Donnees& LesDonnees()
{
    static Donnees* d = [] {
        auto* donnees = new Donnees;
        donnees->automate = std::make_unique<bdx::AutomateAcycliqueMin>(UniChemin(Chemin03().c_str()), 0);
        // A file that does not open leaves mots empty, and that is what Pret tests.
        if (!donnees->automate->EstOuvert()) return donnees;
        // Numbers run from 0 without a known upper bound, so the first one refused ends the list.
        for (uint32_t i = 0;; ++i) {
            bdx::MotTrouve m;
            if (!donnees->automate->DonneMotParNumero(i, m)) break;
            // The text is copied out of m, which lives for one turn only.
            donnees->mots.emplace_back(m.monMot.Vue());
        }
        return donnees;
    }();
    return *d;
}

// Tests the words rather than the automaton pointer. A true result also guarantees that the modulo
// by mots.size() in BM_DonneMotParNumero does not divide by zero. On false the caller must return
// at once.
bool Pret(benchmark::State& etat)
{
    if (LesDonnees().mots.empty()) {
        etat.SkipWithError("no compiled Zaduzodu.03.psi");
        return false;
    }
    return true;
}

void BM_DonneMotParNumero(benchmark::State& etat)
{
    if (!Pret(etat)) return;
    Donnees& d = LesDonnees();
    // A fixed seed draws the same numbers on every run over the same list. They are drawn before
    // the loop to keep the generator's cost out of the measured time.
    std::mt19937 alea(1);
    std::vector<uint32_t> numeros(4096);
    for (auto& n : numeros) n = static_cast<uint32_t>(alea() % d.mots.size());
    std::size_t i = 0;
    for (auto _ : etat) {
        bdx::MotTrouve m;
        // The mask replaces a modulo because 4096 is a power of two: i = 4095 reads the last
        // number and i = 4096 reads the first again.
        benchmark::DoNotOptimize(d.automate->DonneMotParNumero(numeros[i++ & 4095], m));
    }
}
BENCHMARK(BM_DonneMotParNumero);

// The position here is the benchmark argument, and main's noms and buts follow the same order.
// Adding a pattern means extending all three, both DenseRange calls and main's loop.
const char* const kMotifs[] = {"ch?t", "*tion"};

void BM_ChercheMotif(benchmark::State& etat)
{
    if (!Pret(etat)) return;
    const UniChaine motif(kMotifs[etat.range(0)], UniChaine::kCodageUTF8);
    std::size_t n = 0;
    for (auto _ : etat) {
        bdx::ListeMotsTrouves l;
        LesDonnees().automate->ChercheMotif(motif, l, 0);
        n = l.DonneNombre();
    }
    etat.SetLabel(kMotifs[etat.range(0)]);
    etat.counters["trouves"] = static_cast<double>(n);
}
BENCHMARK(BM_ChercheMotif)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The scan gives its words as the automaton does (a UniChaine each).
void BM_ParcoursMotif(benchmark::State& etat)
{
    if (!Pret(etat)) return;
    const std::u16string motif = mots_automate::SansEtoilesDoubles(mots_automate::U(kMotifs[etat.range(0)]));
    std::size_t n = 0;
    for (auto _ : etat) {
        // Made anew in each iteration, so the scan pays for building and freeing its results, as
        // the automaton side does with its own list.
        std::vector<UniChaine> trouves;
        for (const auto& w : LesDonnees().mots)
            if (mots_automate::CorrespondMotif(motif, 0, w, 0, 0))
                trouves.emplace_back(reinterpret_cast<const UniChar*>(w.data()), static_cast<int>(w.size()));
        n = trouves.size();
    }
    etat.SetLabel(kMotifs[etat.range(0)]);
    etat.counters["trouves"] = static_cast<double>(n);
}
BENCHMARK(BM_ParcoursMotif)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_ChercheMotsApproches(benchmark::State& etat)
{
    if (!Pret(etat)) return;
    const UniChaine motif("chat", UniChaine::kCodageUTF8);
    bdx::OptionsAutomate o;
    o.nbLettresAjoutees = 1;
    std::size_t n = 0;
    for (auto _ : etat) {
        bdx::ListeMotsTrouves l;
        LesDonnees().automate->ChercheMotsApproches(motif, l, o, 0);
        n = l.DonneNombre();
    }
    etat.counters["trouves"] = static_cast<double>(n);
}
BENCHMARK(BM_ChercheMotsApproches)->Unit(benchmark::kMicrosecond);

void BM_ParcoursApproche(benchmark::State& etat)
{
    if (!Pret(etat)) return;
    std::size_t n = 0;
    for (auto _ : etat) {
        std::vector<UniChaine> trouves;
        for (const auto& w : LesDonnees().mots)
            if (mots_automate::AvecUneLettreDePlus(u"chat", w, 0))
                trouves.emplace_back(reinterpret_cast<const UniChar*>(w.data()), static_cast<int>(w.size()));
        n = trouves.size();
    }
    etat.counters["trouves"] = static_cast<double>(n);
}
BENCHMARK(BM_ParcoursApproche)->Unit(benchmark::kMicrosecond);

// A negative value means not measured. It stays so when the benchmark is filtered out or skipped,
// and main then prints no line for it.
double gMedianeAsynchroneMs = -1;

// Turns the callback delivery into a blocking wait: RecoisResultats stores the count and raises
// the flag, and Attends sleeps until then. It holds one delivery at a time, so each request must
// be followed by its Attends before the next.
class Attente : public bdx::AutomateAcycliqueMinReceveur {
public:
    void RecoisResultats(const bdx::ListeT<UniChaine>&, const bdx::ListeMotsTrouves& r) override
    {
        std::lock_guard<std::mutex> v(monVerrou);
        monNombre = r.DonneNombre();
        jAiRecu = true;
        maCondition.notify_all();
    }
    void Attends()
    {
        std::unique_lock<std::mutex> v(monVerrou);
        // The predicate covers a delivery that arrives before the wait begins, as well as spurious
        // wake-ups.
        maCondition.wait(v, [&] { return jAiRecu; });
        // Lowered under the lock, otherwise the next Attends would return at once on the previous
        // delivery.
        jAiRecu = false;
    }
    std::mutex monVerrou;
    std::condition_variable maCondition;
    bool jAiRecu = false;
    uint32_t monNombre = 0;
};

void BM_RechercheAsynchrone(benchmark::State& etat)
{
    if (!Pret(etat)) return;
    // A separate automaton keeps the local receiver off the shared one, which the other benchmarks
    // use.
    bdx::AutomateAcycliqueMin a(UniChemin(Chemin03().c_str()), 0);
    Attente r;
    a.MetsReceveur(&r);
    bdx::OptionsAutomate o;
    o.drapeaux = 14;
    const UniChaine mai("mai", UniChaine::kCodageUTF8);
    std::vector<double> durees;
    for (auto _ : etat) {
        const auto debut = std::chrono::steady_clock::now();
        a.LanceRecherche(mai, o, 0);
        r.Attends();
        // The span includes waking the waiting thread, not just the search itself.
        const double d = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        etat.SetIterationTime(d);
        durees.push_back(d);
    }
    std::sort(durees.begin(), durees.end());
    // With 200 durations this takes index 100, the 101st smallest, and turns seconds into
    // milliseconds.
    if (!durees.empty()) gMedianeAsynchroneMs = 1000 * durees[durees.size() / 2];
    etat.counters["trouves"] = r.monNombre;
    etat.counters["mediane_ms"] = gMedianeAsynchroneMs;
}
BENCHMARK(BM_RechercheAsynchrone)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

double gAjoutCinq = -1;

// The second field of statm is the resident size in pages, hence the product with the page size.
// An unreadable file gives 0.
long Resident()
{
    std::ifstream f("/proc/self/statm");
    long total = 0, resident = 0;
    f >> total >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

void BM_CinqAutomates(benchmark::State& etat)
{
    if (!Pret(etat)) return;
    // Opened at its end, so tellg gives the size.
    std::ifstream f(Chemin03(), std::ios::binary | std::ios::ate);
    const double taille = static_cast<double>(f.tellg());
    double ajout = 0;
    for (auto _ : etat) {
        // The walk of the words of one automaton touches its whole block.
        LesDonnees().automate.reset();
        // Read once the shared automaton is closed, so that the difference starts with none of
        // this benchmark's five open.
        const long avant = Resident();
        std::vector<std::unique_ptr<bdx::AutomateAcycliqueMin>> cinq;
        for (int i = 0; i < 5; ++i) {
            cinq.push_back(std::make_unique<bdx::AutomateAcycliqueMin>(UniChemin(Chemin03().c_str()), 0));
            bdx::MotTrouve m;
            for (uint32_t n = 0; n < LesDonnees().mots.size(); n += 97) cinq.back()->DonneMotParNumero(n, m);
        }
        ajout = static_cast<double>(Resident() - avant);
        // Later benchmarks dereference the shared automaton, and Pret would not notice it missing
        // since mots is still full. The other four close at the end of the iteration.
        LesDonnees().automate = std::move(cinq[0]);
    }
    // For example, 11 MB added for a 10 MB file gives 1.1.
    gAjoutCinq = ajout / taille;
    etat.counters["ajout/taille"] = gAjoutCinq;
}
BENCHMARK(BM_CinqAutomates)->Iterations(1);

const char* const kTextes[] = {"chat", "été", "maison", "porte-monnaie", "l'école"};

void BM_AjoutsUniChaineHTML(benchmark::State& etat)
{
    for (auto _ : etat) {
        UniChaineHTML h;
        // The index cycles through the five texts, so each is appended 200 times;
        // BM_AjoutsUniChaine uses the same cycle.
        for (int i = 0; i < 1000; ++i) h.AjouteTextePolice(kTextes[i % 5], "336699", nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(h.Longueur());
    }
}
BENCHMARK(BM_AjoutsUniChaineHTML)->Unit(benchmark::kMicrosecond);

void BM_AjoutsUniChaine(benchmark::State& etat)
{
    for (auto _ : etat) {
        UniChaine s;
        for (int i = 0; i < 1000; ++i) s.AjouteFin(kTextes[i % 5], UniChaine::kCodageUTF8);
        benchmark::DoNotOptimize(s.Longueur());
    }
}
BENCHMARK(BM_AjoutsUniChaine)->Unit(benchmark::kMicrosecond);

// Returns the number after the first line that starts with the key, ignoring what follows it: "
// word lists step: 2.5 s" gives 2.5. Returns -1 when the report or the line is absent.
double TempsEtapeRapport()
{
    std::ifstream f(std::string(ELVORIN_DONNEES_BANC) + "/Zaduzodu.rapport");
    std::string ligne;
    while (std::getline(f, ligne)) {
        const std::string cle = "  word lists step: ";
        if (ligne.compare(0, cle.size(), cle) == 0) return std::stod(ligne.substr(cle.size()));
    }
    return -1;
}

}  // namespace

// The benchmarks all run first; the summary is then made from the recorded times and the two
// globals. Each line is guarded, so a filtered run prints only what it measured.
int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    if (const auto t = rapporteur.TempsFonction("BM_DonneMotParNumero"))
        std::printf("DonneMotParNumero: %.0f ns a word (goal: at most 2000)\n", *t);
    const char* noms[] = {"ch?t", "*tion"};
    const char* buts[] = {"at least 50", "at least 1"};
    for (int p = 0; p < 2; ++p) {
        // Google Benchmark appends the argument to the name, so pattern 0 is found under
        // "BM_ChercheMotif/0".
        const std::string s = "/" + std::to_string(p);
        // Both sides are registered in microseconds, so the units cancel: a scan of 5,000 against
        // a search of 100 gives 50.
        if (const auto r =
                rapport_ratio::Ratio(rapporteur.Temps("BM_ParcoursMotif" + s), rapporteur.Temps("BM_ChercheMotif" + s)))
            std::printf("Ratio scan / ChercheMotif for %-6s %7.1f (goal: %s)\n", noms[p], *r, buts[p]);
    }
    if (const auto r = rapport_ratio::Ratio(rapporteur.TempsFonction("BM_ParcoursApproche"),
                                            rapporteur.TempsFonction("BM_ChercheMotsApproches")))
        std::printf("Ratio scan / ChercheMotsApproches for chat + 1 letter: %.1f (goal: at least 20)\n", *r);
    if (gMedianeAsynchroneMs >= 0)
        std::printf("Asynchronous prefix search of mai, request to delivery: median %.2f ms (goal: at most 10)\n",
                    gMedianeAsynchroneMs);
    if (const auto h = rapporteur.TempsFonction("BM_AjoutsUniChaineHTML")) {
        // The plain appends are only a point of comparison: without their time the line is still
        // printed, with 0.0 in their place.
        const auto u = rapporteur.TempsFonction("BM_AjoutsUniChaine");
        std::printf("1,000 UniChaineHTML appends: %.1f us, plain UniChaine appends: %.1f us (goal: at most 100)\n", *h,
                    u ? *u : 0.0);
    }
    if (gAjoutCinq >= 0)
        std::printf("Five automata on the file add %.2f times its size to the process (goal: at most 1.1)\n",
                    gAjoutCinq);
    // Read from the report file, so this line does not depend on which benchmarks ran.
    const double etape = TempsEtapeRapport();
    if (etape >= 0) std::printf("Word lists step of the report: %.2f s (goal: at most 3)\n", etape);
    return 0;
}
