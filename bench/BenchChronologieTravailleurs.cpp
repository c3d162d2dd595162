// The timeline of the workers in one run of the window-less controller on
// the text of BM_CorrigeTexte (bench_verifie): the calling thread's cut and
// hand-out, each worker's analyser ready, each sentence's hand-out, start,
// end and waits for the antecedents of the sentences before it, and the end
// of the run. It gives where the workers' time goes: the share idle before
// their first sentence, between sentences and in the antecedent waits, and
// after their last sentence (the tail), with the sentences that end last.
//
// The events are taken by a controller derived from CtrlCorrSimple (the
// steps it overrides call the base's), so the run is the one CorrigeTexte
// makes; ELVORIN_CHRONO_CSV names a file that gets every sentence's
// figures (one line a sentence) for a closer look.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "bench/PhrasesReference.h"
#include "engine/parse/Analyseur.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "platform/sys/Processeurs.h"
#include "settings/Prefs.h"

namespace {

using Horloge = std::chrono::steady_clock;

// The zero of all recorded times, set just before the run starts; a time converted against an
// earlier origin would not be comparable.
Horloge::time_point gOrigine;

double Ms(Horloge::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - gOrigine).count();
}

// The figures of one sentence.
struct Phrase {
    // Stays -1 for a sentence that was never handed out; the sums at the end leave such sentences
    // aside.
    int travailleur = -1;
    double distribuee = 0;     // the hand-out asked
    double debut = 0;          // TraitePhrase entered
    double fin = 0;            // TraitePhrase left
    // The sum over all look-ups of the sentence. The report treats it as a part of fin - debut and
    // subtracts it to get the pure analysis time.
    double attente = 0;        // in the antecedent look-ups
    int appels = 0;            // antecedent look-ups
    double premierAppel = -1;  // the first look-up's start
    std::int32_t longueur = 0;
    std::int32_t jetons = 0;
    // A copy of the raw bytes, so that the report does not depend on the cell after the run.
    std::string texte;
};

// One entry for each thread that called Moi(), in the order of their first calls.
struct Travailleur {
    double pret = -1;         // the analyser made
    double premiere = -1;     // the first hand-out asked
    // Overwritten at each hand-out that gives no sentence, so the last one stays. The largest over
    // the workers is taken as the end of the work.
    double derniere = 0;      // the last hand-out that found nothing
    double distribution = 0;  // time in the hand-out
};

// Guards gTravailleurs, gPhrases and gIndex while the workers run. It is not recursive, and no
// call to the base controller is made while it is held.
std::mutex gMutex;
std::vector<Travailleur> gTravailleurs;
std::vector<Phrase> gPhrases;
// From a cell's address to its place in gPhrases; filled when the cells are numbered, then only
// read by the hooks.
std::unordered_map<const CellulePhrase*, int> gIndex;
double gLance = 0;
double gDebutCoupe = 0;
double gFinCoupe = 0;

// The thread's own index into gTravailleurs, -1 until its first call to Moi().
thread_local int tTravailleur = -1;

// Gives the calling thread its number, adding an entry the first time. It may take gMutex itself,
// so callers must call it before they lock: called under the lock, it would block on its own
// mutex.
int Moi()
{
    if (tTravailleur < 0) {
        std::lock_guard<std::mutex> v(gMutex);
        tTravailleur = static_cast<int>(gTravailleurs.size());
        gTravailleurs.emplace_back();
    }
    return tTravailleur;
}

// Runs for an analyser being prepared. The ready time is read after the settings are in place and
// before the lock, so waiting for other threads does not count in it.
void Prepare(Analyseur& analyseur)
{
    const Prefs* prefs = Prefs::DonneInstance();
    if (analyseur.DonneAnalex() != nullptr && prefs != nullptr) analyseur.DonneAnalex()->MetsSourceReglages(prefs);
    const double t = Ms(Horloge::now());
    const int moi = Moi();
    std::lock_guard<std::mutex> v(gMutex);
    gTravailleurs[static_cast<std::size_t>(moi)].pret = t;
}

// Each hook calls the base once and hands back its result, so the course of the run is the base's.
// Times go into locals first and are filed under gMutex afterwards; holding the lock across a base
// call would make the workers wait for each other, and would block when Note runs inside
// TraitePhrase.
class CtrlChrono final : public CtrlCorrSimple {
public:
    // Before the cut's pairing of the marks.
    void NouvelleListeDelimiteurs() override
    {
        // Read before the base call, so that the pairing of the marks counts as part of the cut.
        gDebutCoupe = Ms(Horloge::now());
        CtrlCorrSimple::NouvelleListeDelimiteurs();
    }
    // CorrigeListe's first step, once the text is cut.
    void EnlevePhrases() override
    {
        // Read before the base call, so that the removal does not count as part of the cut.
        gFinCoupe = Ms(Horloge::now());
        CtrlCorrSimple::EnlevePhrases();
    }
    // Once the cells are the controller's, before it is served: they are
    // numbered in text order.
    void ApresRecommencement(CellulePhrase** phrase, ListeD* phrases) override
    {
        CtrlCorrSimple::ApresRecommencement(phrase, phrases);
        // Without sentences nothing is numbered and gLance keeps its earlier value.
        if (phrases == nullptr || phrases->Grandeur == 0) return;
        std::lock_guard<std::mutex> v(gMutex);
        for (const Cellule* c = phrases->Debut; c != nullptr; c = c->suivant) {
            const auto* cellule = static_cast<const CellulePhrase*>(c->donnee);
            // The size before the push is the index that the new entry will get.
            gIndex[cellule] = static_cast<int>(gPhrases.size());
            Phrase p;
            p.longueur = cellule->maLongueur;
            // A negative length is taken as 0; cast as it is, it would become a huge size.
            p.texte.assign(cellule->monTexte, static_cast<std::size_t>(std::max<std::int32_t>(cellule->maLongueur, 0)));
            gPhrases.push_back(p);
        }
        // Read last, so the numbering and the copies of the texts fall before this mark, though
        // they do lengthen the measured run.
        gLance = Ms(Horloge::now());
    }
    bool DonneProchainePhrase(CellulePhrase** cellule, IterListe* curseur) override
    {
        const auto avant = Horloge::now();
        const bool donnee = CtrlCorrSimple::DonneProchainePhrase(cellule, curseur);
        // Both times are read before Moi() and the lock, so the recording's own waits are not
        // counted as hand-out time.
        const auto apres = Horloge::now();
        const int moi = Moi();
        std::lock_guard<std::mutex> v(gMutex);
        Travailleur& t = gTravailleurs[static_cast<std::size_t>(moi)];
        if (t.premiere < 0) t.premiere = Ms(avant);
        t.distribution += std::chrono::duration<double, std::milli>(apres - avant).count();
        if (donnee && cellule != nullptr && *cellule != nullptr) {
            // at() throws for a cell that was not numbered: ApresRecommencement has to see each
            // cell before it is handed out.
            Phrase& p = gPhrases[static_cast<std::size_t>(gIndex.at(*cellule))];
            p.distribuee = Ms(avant);
            p.travailleur = moi;
        } else {
            // Also reached when the base returns true without a cell, so gPhrases is only touched
            // for a real sentence.
            t.derniere = Ms(apres);
        }
        return donnee;
    }
    void TraitePhrase(CellulePhrase* cellule, IterListe* curseur) override
    {
        const double debut = Ms(Horloge::now());
        CtrlCorrSimple::TraitePhrase(cellule, curseur);
        const double fin = Ms(Horloge::now());
        std::lock_guard<std::mutex> v(gMutex);
        // Filed after the base call: during it, Note adds the look-ups to the same entry, which it
        // finds through the analyser's cell.
        Phrase& p = gPhrases[static_cast<std::size_t>(gIndex.at(cellule))];
        p.debut = debut;
        p.fin = fin;
        p.jetons = cellule->monNbJetons;
    }
    std::int32_t AjouteAntecedentsPrecedents(Analyseur* analyseur, IterListe* curseur, std::int32_t n,
                                             Liste* liste) override
    {
        const auto avant = Horloge::now();
        const std::int32_t r = CtrlCorrSimple::AjouteAntecedentsPrecedents(analyseur, curseur, n, liste);
        Note(analyseur, avant);
        return r;
    }
    std::int32_t AjouteAntecedentsPhrase(Analyseur* analyseur, IterListe* curseur, std::int32_t n, Liste* liste,
                                         bool tout) override
    {
        const auto avant = Horloge::now();
        const std::int32_t r = CtrlCorrSimple::AjouteAntecedentsPhrase(analyseur, curseur, n, liste, tout);
        Note(analyseur, avant);
        return r;
    }

private:
    static void Note(Analyseur* analyseur, Horloge::time_point avant)
    {
        // Read before anything else, so that waiting for gMutex does not count as waiting for
        // antecedents.
        const double duree = std::chrono::duration<double, std::milli>(Horloge::now() - avant).count();
        if (analyseur == nullptr || analyseur->DonneCellule() == nullptr) return;
        std::lock_guard<std::mutex> v(gMutex);
        const auto it = gIndex.find(analyseur->DonneCellule());
        // Unlike the hand-out, an unknown cell is passed over here rather than raising an
        // exception.
        if (it == gIndex.end()) return;
        Phrase& p = gPhrases[static_cast<std::size_t>(it->second)];
        p.attente += duree;
        // Only the first call finds 0 in appels. Look-ups at 5 ms lasting 1 ms and at 9 ms lasting
        // 2 ms give attente 3, appels 2 and premierAppel 5.
        if (p.appels++ == 0) p.premierAppel = Ms(avant);
    }
};

// Built once, each line closed by a carriage return; it stays empty when there are no reference
// sentences, which makes the benchmark skip itself.
std::string& Texte()
{
    static std::string texte = [] {
        std::string t;
        for (const std::string& l : phrases_reference::LignesTexteVerifie(phrases_reference::Phrases())) {
            t += l;
            t += "\r";
        }
        return t;
    }();
    return texte;
}

void BM_Chronologie(benchmark::State& etat)
{
    // The engine is started only if there is a text. Leaving here comes before the hook and the
    // processor count are changed, so there is nothing to put back.
    if (Texte().empty() || !DemarreMoteur(phrases_reference::DossierDonnees())) {
        etat.SkipWithError("no French Debian Reference or no compiled lexicon");
        return;
    }
    // The same warm-up as bench_verifie: a first check of the whole text.
    {
        // Static, so the warm-up is made once for the process and not again for the second worker
        // count. It uses the plain controller, which records nothing.
        static bool chaud = false;
        if (!chaud) {
            CtrlCorrSimple premier;
            premier.CorrigeTexte(Texte().c_str());
            chaud = true;
        }
    }
    // The order matters: the hook is set and the old workers are gone before the run starts, so
    // that the workers made for it pass through Prepare and follow the new count.
    MetsPreparationAnalyseur(&Prepare);
    const auto nbTravailleurs = static_cast<int>(etat.range(0));
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(nbTravailleurs);
    CtrlChrono ctrl;
    gTravailleurs.clear();
    gPhrases.clear();
    gIndex.clear();
    // The calling thread outlives the run, unlike the workers. With gTravailleurs emptied, a
    // number kept from the previous run would point past its end or at another thread's entry.
    tTravailleur = -1;
    double finTravail = 0;
    double fin = 0;
    // The records are cleared before the loop and not inside it, so the figures hold for a single
    // iteration, which the registration imposes.
    for (auto _ : etat) {
        gOrigine = Horloge::now();
        ctrl.CorrigeTexte(Texte().c_str(), static_cast<std::int32_t>(Texte().size()));
        fin = Ms(Horloge::now());
        finTravail = 0;
        for (const Travailleur& t : gTravailleurs) finTravail = std::max(finTravail, t.derniere);
    }
    // With the hook removed and the workers destroyed, the records no longer change, and the rest
    // of the function reads them without gMutex.
    MetsPreparationAnalyseur(nullptr);
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);

    // The workers' time: from the run's start to its end each.
    const double total = fin * nbTravailleurs;
    double avant = 0;
    double occupe = 0;
    double attentes = 0;
    double distribution = 0;
    double apres = 0;
    std::vector<double> dernieres(static_cast<std::size_t>(nbTravailleurs), 0);
    // 1e9 ms is larger than any real start, so std::min replaces it at the first sentence; a value
    // still there means that the worker began none.
    std::vector<double> premieres(static_cast<std::size_t>(nbTravailleurs), 1e9);
    for (const Phrase& p : gPhrases) {
        if (p.travailleur < 0) continue;
        occupe += p.fin - p.debut;
        attentes += p.attente;
        const auto w = static_cast<std::size_t>(p.travailleur);
        // Numbers go by first arrival, so a thread beyond the asked count could have one; it is
        // kept out of these two arrays.
        if (w < dernieres.size()) {
            dernieres[w] = std::max(dernieres[w], p.fin);
            premieres[w] = std::min(premieres[w], p.debut);
        }
    }
    for (std::size_t w = 0; w < gTravailleurs.size() && w < dernieres.size(); ++w) {
        avant += premieres[w] < 1e9 ? premieres[w] : fin;
        apres += fin - dernieres[w];
        distribution += gTravailleurs[w].distribution;
    }
    // What remains once the other shares are removed: for 2 workers and a run of 100 ms, 200 - 10
    // before - 170 busy - 8 after leaves 12. Hand-out time is already inside these shares, so
    // distribution must not be added to them.
    const double milieu = total - avant - occupe - apres;
    etat.counters["mur_ms"] = fin;
    const double coupe = gFinCoupe - gDebutCoupe;
    etat.counters["coupe_ms"] = coupe;
    etat.counters["debut_coupe_ms"] = gDebutCoupe;
    etat.counters["lance_ms"] = gLance;
    etat.counters["fin_travail_ms"] = finTravail;
    etat.counters["avant_ms"] = avant;
    // The waits are taken out here because they have their own counter; avant, occupe, attentes,
    // entre and queue then add up to total.
    etat.counters["occupe_ms"] = occupe - attentes;
    etat.counters["attentes_ms"] = attentes;
    etat.counters["entre_ms"] = milieu;
    etat.counters["queue_ms"] = apres;
    etat.counters["distribution_ms"] = distribution;
    etat.counters["budget_epuise"] = static_cast<double>(ctrl.DonneNbPhrasesBudgetEpuise());

    std::printf("\n%d workers: wall %.2f ms, cut %.2f-%.2f ms, hand-out ready at %.2f ms, last worker done %.2f ms\n",
                nbTravailleurs, fin, gDebutCoupe, gFinCoupe, gLance, finTravail);
    // Goes over all the threads recorded; one beyond the two arrays prints -1 for its start and
    // end, and 0 for its idle time.
    for (std::size_t w = 0; w < gTravailleurs.size(); ++w) {
        const Travailleur& t = gTravailleurs[w];
        int nb = 0;
        double temps = 0;
        double att = 0;
        for (const Phrase& p : gPhrases)
            if (p.travailleur == static_cast<int>(w)) {
                ++nb;
                temps += p.fin - p.debut;
                att += p.attente;
            }
        std::printf(
            "  worker %zu: analyser ready %.2f, first hand-out %.2f, first start %.2f, %d sentences, busy "
            "%.2f (antecedent waits %.2f), hand-out %.3f, last end %.2f, idle at the end %.2f\n",
            w, t.pret, t.premiere, w < premieres.size() ? premieres[w] : -1.0, nb, temps, att, t.distribution,
            w < dernieres.size() ? dernieres[w] : -1.0, fin - (w < dernieres.size() ? dernieres[w] : fin));
    }
    std::printf(
        "  worker time %.2f ms: before the first sentence %.2f, analysing %.2f, antecedent waits %.2f, "
        "between sentences %.2f, after the last %.2f\n",
        total, avant, occupe - attentes, attentes, milieu, apres);
    // Indexes are sorted, not the sentences, so the numbers printed remain positions in the text.
    std::vector<int> ordre(gPhrases.size());
    for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int>(i);
    std::sort(ordre.begin(), ordre.end(), [](int a, int b) {
        return gPhrases[static_cast<std::size_t>(a)].fin > gPhrases[static_cast<std::size_t>(b)].fin;
    });
    std::printf("  the sentences that end last (index of %zu: worker, start, duration, length, tokens):\n",
                gPhrases.size());
    for (std::size_t k = 0; k < ordre.size() && k < 10; ++k) {
        const Phrase& p = gPhrases[static_cast<std::size_t>(ordre[k])];
        std::printf("    %d: w%d start %.2f, %.2f ms, %d bytes, %d tokens\n", ordre[k], p.travailleur, p.debut,
                    p.fin - p.debut, p.longueur, p.jetons);
    }
    // The same indexes, sorted again by duration; the antecedent waits are included, so a sentence
    // may rank high for having waited.
    std::sort(ordre.begin(), ordre.end(), [](int a, int b) {
        const Phrase& x = gPhrases[static_cast<std::size_t>(a)];
        const Phrase& y = gPhrases[static_cast<std::size_t>(b)];
        return x.fin - x.debut > y.fin - y.debut;
    });
    std::printf("  the slowest sentences (index: start, duration, length, tokens):\n");
    for (std::size_t k = 0; k < ordre.size() && k < 10; ++k) {
        const Phrase& p = gPhrases[static_cast<std::size_t>(ordre[k])];
        std::printf("    %d: start %.2f, %.2f ms, %d bytes, %d tokens: %s\n", ordre[k], p.debut, p.fin - p.debut,
                    p.longueur, p.jetons, p.texte.c_str());
    }
    // An unset variable and an empty one both mean no file.
    if (const char* csv = std::getenv("ELVORIN_CHRONO_CSV"); csv != nullptr && *csv != 0) {
        // The worker count ends the name, so the runs with 1 and 8 workers do not overwrite each
        // other.
        const std::string nom = std::string(csv) + "." + std::to_string(nbTravailleurs);
        if (FILE* f = std::fopen(nom.c_str(), "w"); f != nullptr) {
            std::fprintf(f,
                         "index,travailleur,distribuee,debut,fin,attente,appels,premier_appel,longueur,jetons,texte\n");
            for (std::size_t i = 0; i < gPhrases.size(); ++i) {
                const Phrase& p = gPhrases[i];
                // The text goes out as hexadecimal, so that commas, quotes and line ends in it
                // cannot break the columns: "A," becomes 412c.
                std::string hex;
                for (const char c : p.texte) {
                    char h[3];
                    // Without the cast, a byte such as 8e could be negative as a char and print as
                    // ffffff8e, of which h would keep only "ff".
                    std::snprintf(h, sizeof h, "%02x", static_cast<unsigned char>(c));
                    hex += h;
                }
                std::fprintf(f, "%zu,%d,%.3f,%.3f,%.3f,%.3f,%d,%.3f,%d,%d,%s\n", i, p.travailleur, p.distribuee,
                             p.debut, p.fin, p.attente, p.appels, p.premierAppel, p.longueur, p.jetons, hex.c_str());
            }
            std::fclose(f);
        }
    }
}
// One iteration, as the records cover a single run, and real time, since the work is done in other
// threads whose processor time would not show in the calling thread's.
BENCHMARK(BM_Chronologie)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
