// The window-less controller on the French Debian Reference: a text of 200
// of its lines checked by CorrigeTexte with 1 and with 8 workers (sentences
// per second, the processor time of the run and the share of the workers'
// time it fills), and the engine's start-up with the controller's first
// construction; the same lines checked by Grammalecte (Debian's
// python3-grammalecte, through pair_grammalecte.py beside this file) on one
// core in the same run, and the ratios (goal: one worker at least 10 times
// Grammalecte, eight workers at least 6 times one); the same text with the
// analysis budget counted in work (as the check program counts it) against
// the clock budget, in one run; and the check program on 1, 5 and 20 MB of
// prose: the time to its first report line, the run stopped there (its
// output refused, as a closed output ends it), and the process's peak
// resident memory so far; its pipeline on 1 and 20 MB, from a file and from
// the standard input: the time to its first report line (the run stopped
// there), and the heap bytes it holds at its peak over the whole 1 MB and
// over the first million characters of the 20 MB (a whole run of 20 MB
// takes most of an hour).

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/shell/DemarrageMoteur.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "base/text/UniChaine.h"
#include "bench/PhrasesReference.h"
#include "bench/RapportRatio.h"
#include "bench/TexteFrancais.h"
#include "engine/parse/Analyseur.h"
#include "platform/sys/Processeurs.h"

namespace {

struct TexteVerifie {
    std::string texte;
    std::vector<std::string> lignes;  // the lines of the text, in Mac Roman
    std::int32_t nbPhrases = 0;
    double demarrage = 0;
    std::string erreur;
    TexteVerifie()
    {
        const std::vector<std::string> phrases = phrases_reference::Phrases();
        if (phrases.empty()) {
            erreur = "the French Debian Reference is not installed";
            return;
        }
        const auto debut = std::chrono::steady_clock::now();
        if (!DemarreMoteur(phrases_reference::DossierDonnees())) {
            erreur = "no compiled lexicon";
            return;
        }
        CtrlCorrSimple premier;
        demarrage = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        lignes = phrases_reference::LignesTexteVerifie(phrases);
        for (const std::string& l : lignes) {
            texte += l;
            texte += "\r";
        }
        nbPhrases = premier.CorrigeTexte(texte.c_str());
    }
};

TexteVerifie& DonneTexteVerifie()
{
    static TexteVerifie t;
    return t;
}

// The processor time of the whole process so far (every thread, user and
// system), in seconds.
double TempsProcesseur()
{
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
}

// The processor time of the last run of BM_CorrigeTexte with 1 and with 8
// workers (0: not run), for the ratio printed at the end.
double gProcesseurUn = 0;
double gProcesseurHuit = 0;

void BM_CorrigeTexte(benchmark::State& etat)
{
    TexteVerifie& t = DonneTexteVerifie();
    if (!t.erreur.empty()) {
        etat.SkipWithError(t.erreur.c_str());
        return;
    }
    const auto nbTravailleurs = static_cast<int>(etat.range(0));
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(nbTravailleurs);
    CtrlCorrSimple ctrl;
    std::int64_t phrases = 0;
    const double processeurAvant = TempsProcesseur();
    const auto debut = std::chrono::steady_clock::now();
    for (auto _ : etat) phrases += ctrl.CorrigeTexte(t.texte.c_str());
    const double mur = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    const double processeur = TempsProcesseur() - processeurAvant;
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
    etat.counters["phrases_par_s"] = benchmark::Counter(static_cast<double>(phrases), benchmark::Counter::kIsRate);
    etat.counters["phrases"] = t.nbPhrases;
    etat.counters["demarrage_s"] = t.demarrage;
    // The processor time of every thread (the workers' analyses, the cut
    // and the waits of the calling thread), and the share of the workers'
    // wall time it fills: below 1, workers waited (for the longest sentence
    // at the end, for an earlier sentence's antecedents) or were not given a
    // processor (the machine's other load).
    etat.counters["processeur_s"] = processeur;
    if (mur > 0) etat.counters["occupation"] = processeur / (mur * nbTravailleurs);
    if (nbTravailleurs == 1) gProcesseurUn = processeur;
    if (nbTravailleurs == 8) gProcesseurHuit = processeur;
}
BENCHMARK(BM_CorrigeTexte)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer: Grammalecte on the same lines, one per paragraph, on one core;
// the time is what the script measures (its start-up left out), and the
// rate counts the sentences that the controller found in the same text.
void BM_Grammalecte(benchmark::State& etat)
{
    TexteVerifie& t = DonneTexteVerifie();
    if (!t.erreur.empty()) {
        etat.SkipWithError(t.erreur.c_str());
        return;
    }
    const std::string chemin = "/tmp/elvorin-bench-grammalecte.txt";
    {
        std::ofstream f(chemin, std::ios::binary);
        for (const std::string& l : t.lignes)
            f << UniChaine(l.c_str(), UniChaine::kCodageMacRoman, static_cast<int>(l.size()))
                     .PreteCString(UniChaine::kCodageUTF8)
              << "\n";
    }
    const std::string commande = "/usr/bin/python3 " ELVORIN_SOURCE_BANC "/pair_grammalecte.py " + chemin;
    double secondes = -1;
    for (auto _ : etat) {
        FILE* p = ::popen(commande.c_str(), "r");
        char ligne[256] = {};
        if (p != nullptr && std::fgets(ligne, sizeof ligne, p) != nullptr)
            std::sscanf(ligne, "secondes %lf", &secondes);
        if (p == nullptr || ::pclose(p) != 0 || secondes <= 0) {
            etat.SkipWithError("Grammalecte did not run (apt-get install python3-grammalecte)");
            break;
        }
        etat.SetIterationTime(secondes);
    }
    std::remove(chemin.c_str());
    if (secondes > 0) etat.counters["phrases_par_s"] = static_cast<double>(t.nbPhrases) / secondes;
    etat.counters["phrases"] = t.nbPhrases;
}
BENCHMARK(BM_Grammalecte)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same text, 8 workers, with the work budget of the check program (arg
// 1) or the clock budget (arg 0), alternating in one run: the ratio of
// their times is the cost of counting work.
void BM_BudgetTravailContreHorloge(benchmark::State& etat)
{
    TexteVerifie& t = DonneTexteVerifie();
    if (!t.erreur.empty()) {
        etat.SkipWithError(t.erreur.c_str());
        return;
    }
    const bool travail = etat.range(0) != 0;
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(8);
    const std::uint64_t precedent = Analyseur::DonneBudgetTravail();
    Analyseur::MetsBudgetTravail(travail ? kBudgetTravailVerifie : 0);
    CtrlCorrSimple ctrl;
    std::int64_t phrases = 0;
    for (auto _ : etat) phrases += ctrl.CorrigeTexte(t.texte.c_str());
    Analyseur::MetsBudgetTravail(precedent);
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
    etat.counters["phrases_par_s"] = benchmark::Counter(static_cast<double>(phrases), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BudgetTravailContreHorloge)
    ->Arg(0)
    ->Arg(1)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A stream that notes when its first byte comes and drops every byte; with
// a bound, it refuses the bytes after the first line (bound 0) or from the
// first tab-separated line of a sentence that starts at or past `borne`
// characters: the check program then stops, as on a closed output.
class FluxPremierOctet : public std::streambuf {
public:
    static constexpr std::int64_t kSansBorne = -1;
    explicit FluxPremierOctet(std::int64_t borne = kSansBorne) : maBorne(borne) {}
    std::chrono::steady_clock::time_point premier{};
    bool vu = false;

protected:
    int overflow(int c) override
    {
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        const char octet = traits_type::to_char_type(c);
        return xsputn(&octet, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        if (n <= 0) return n;
        if (!vu) premier = std::chrono::steady_clock::now();
        vu = true;
        if (maBorne == kSansBorne) return n;
        if (monRefus) return 0;
        for (std::streamsize i = 0; i < n; ++i) {
            const char c = s[i];
            if (maBorne == 0 && c == '\n') monRefus = true;
            if (monDebutLigne && c >= '0' && c <= '9') {
                monNombre = monNombre * 10 + (c - '0');
                continue;
            }
            if (monDebutLigne && c == '\t' && maBorne > 0 && monNombre >= maBorne) {
                monRefus = true;
                return 0;
            }
            monDebutLigne = c == '\n';
            monNombre = 0;
        }
        return n;
    }

private:
    std::int64_t maBorne;
    bool monRefus = false;
    bool monDebutLigne = true;
    std::int64_t monNombre = 0;
};

// A file of `octets` bytes of French prose at `chemin`: the Reference's
// sentences, ten to a paragraph, as many times as the size asks: real
// prose, with the words it flags (a report line to wait for); without the
// Reference, prose of our own.
void EcrisProse(std::size_t octets, const std::string& chemin)
{
    const std::vector<std::string> phrases = phrases_reference::Phrases();
    if (!phrases.empty()) {
        std::string unTour;
        for (std::size_t i = 0; i < phrases.size(); ++i) {
            unTour += UniChaine(phrases[i].c_str(), UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
            unTour += i % 10 == 9 ? "\n" : " ";
        }
        unTour += "\n";
        // Written tour after tour, the last one cut at its last line end
        // within the size: the file is never held whole, and the peak
        // resident memory measured is the check's.
        std::ofstream f(chemin, std::ios::binary);
        std::size_t ecrits = 0;
        for (; ecrits + unTour.size() <= octets; ecrits += unTour.size()) f << unTour;
        const std::string reste = unTour.substr(0, octets - ecrits);
        f << reste.substr(0, reste.rfind('\n') + 1);
        return;
    }
    const std::u16string t = texte_francais::Paragraphes(octets / 2);
    std::string utf8 = UniChaine(reinterpret_cast<const UniChar*>(t.data()), static_cast<int>(t.size()))
                           .PreteCString(UniChaine::kCodageUTF8);
    utf8.resize(std::min(utf8.size(), octets));
    utf8 = utf8.substr(0, utf8.rfind('\n') + 1);
    std::ofstream(chemin, std::ios::binary) << utf8;
}

// The check program on `arg` MB of French prose: the time to its first
// report line (-1: nothing reported), the run stopped there, and the peak
// resident memory of the process (the largest of the runs so far: run the
// sizes in increasing order).
void BM_VerifieGrandFichier(benchmark::State& etat)
{
    const std::string donnees = phrases_reference::DossierDonnees();
    if (!std::ifstream(donnees + "/Zaduzodu.psi").good()) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    const std::size_t octets = static_cast<std::size_t>(etat.range(0)) << 20;
    const std::string chemin = "/tmp/elvorin-bench-verifie-" + std::to_string(etat.range(0)) + ".txt";
    EcrisProse(octets, chemin);
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(8);
    double premiere = 0;
    for (auto _ : etat) {
        FluxPremierOctet flux(0);
        std::ostream sortie(&flux);
        const char* argv[] = {"elvorin-verifie", "--tsv", chemin.c_str()};
        const auto debut = std::chrono::steady_clock::now();
        FluxPremierOctet fluxErreurs;
        std::ostream sortieErreurs(&fluxErreurs);
        ExecuteVerifie(3, argv, donnees, sortie, sortieErreurs);
        premiere = flux.vu ? std::chrono::duration<double>(flux.premier - debut).count() : -1;
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
    std::remove(chemin.c_str());
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    etat.counters["premiere_ligne_s"] = premiere;
    etat.counters["pic_rss_mo"] = static_cast<double>(r.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_VerifieGrandFichier)->Arg(1)->Arg(5)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The heap bytes in use (the allocator's count, its mapped blocks with it).
std::size_t OctetsTas()
{
    const struct mallinfo2 m = ::mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The check program's pipeline on `arg0` MB of French prose, read from the
// file (arg1 0) or from the standard input (arg1 1), with 8 workers: the
// time to its first report line and the heap bytes it holds at its peak
// above what was held before it started (sampled every millisecond). With
// arg2 0 the run stops at its first report line; with arg2 n > 0 it stops
// at the first sentence reported past n million characters (the whole text
// when shorter). The text is read in blocks: the peak over the first
// million characters of 20 MB should be that of the whole 1 MB.
void BM_VerifieFlux(benchmark::State& etat)
{
    const std::string donnees = phrases_reference::DossierDonnees();
    if (!std::ifstream(donnees + "/Zaduzodu.psi").good()) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    const std::size_t octets = static_cast<std::size_t>(etat.range(0)) << 20;
    const bool entreeStandard = etat.range(1) != 0;
    const std::string chemin = "/tmp/elvorin-bench-flux-" + std::to_string(etat.range(0)) + ".txt";
    EcrisProse(octets, chemin);
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(8);
    double premiere = 0;
    std::size_t pic = 0;
    const std::int64_t borne = etat.range(2) * 1000000;
    for (auto _ : etat) {
        FluxPremierOctet flux(borne);
        std::ostream sortie(&flux);
        FluxPremierOctet fluxErreurs;
        std::ostream sortieErreurs(&fluxErreurs);
        std::ifstream entree(chemin, std::ios::binary);
        const char* argv[] = {"elvorin-verifie", "--tsv", entreeStandard ? "-" : chemin.c_str()};
        const std::size_t avant = OctetsTas();
        std::atomic<bool> fini{false};
        std::atomic<std::size_t> plusHaut{avant};
        std::thread releve([&] {
            while (!fini.load(std::memory_order_acquire)) {
                const std::size_t n = OctetsTas();
                if (n > plusHaut.load(std::memory_order_relaxed)) plusHaut.store(n, std::memory_order_relaxed);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        const auto debut = std::chrono::steady_clock::now();
        ExecuteVerifie(3, argv, donnees, sortie, sortieErreurs, &entree);
        fini.store(true, std::memory_order_release);
        releve.join();
        premiere = flux.vu ? std::chrono::duration<double>(flux.premier - debut).count() : -1;
        pic = plusHaut.load() > avant ? plusHaut.load() - avant : 0;
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
    std::remove(chemin.c_str());
    etat.counters["premiere_ligne_s"] = premiere;
    etat.counters["pic_tas_mo"] = static_cast<double>(pic) / (1024.0 * 1024.0);
}
BENCHMARK(BM_VerifieFlux)
    ->Args({1, 0, 0})
    ->Args({20, 0, 0})
    ->Args({1, 1, 0})
    ->Args({20, 1, 0})
    ->Args({1, 0, 1})
    ->Args({20, 0, 1})
    ->Args({1, 1, 1})
    ->Args({20, 1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    // Times of the same text: a ratio of times is a ratio of rates.
    const auto un = rapporteur.Temps("BM_CorrigeTexte/1/iterations:1/real_time");
    const auto huit = rapporteur.Temps("BM_CorrigeTexte/8/iterations:1/real_time");
    const auto pair = rapporteur.Temps("BM_Grammalecte/iterations:1/manual_time");
    if (const auto r = rapport_ratio::Ratio(pair, un))
        std::printf("Ratio 1 worker / Grammalecte (one core): %.2f (goal: at least 10)\n", *r);
    if (const auto r = rapport_ratio::Ratio(pair, huit))
        std::printf("Ratio 8 workers / Grammalecte (one core): %.2f\n", *r);
    if (const auto r = rapport_ratio::Ratio(un, huit))
        std::printf("Ratio 8 workers / 1 worker: %.2f (goal: at least 6)\n", *r);
    // Above 1: what running the workers at once costs in processor time
    // (shared caches and memory, locks; on a loaded machine, the other
    // programs on the same cores too); the rest of the gap between the
    // ratio above and 8 is time the workers spent waiting or descheduled.
    if (gProcesseurUn > 0 && gProcesseurHuit > 0)
        std::printf("Processor time 8 workers / 1 worker: %.3f\n", gProcesseurHuit / gProcesseurUn);
    return 0;
}
