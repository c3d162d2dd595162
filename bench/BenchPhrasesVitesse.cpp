// The whole check on one core, sentence by sentence, as a writer's editor
// asks it: the sentences of tests/data/phrases-vitesse.txt (our own prose, of
// every length, a few with the errors writers make) checked one at a time by
// the window-less controller with one worker and the check program's work
// budget; sentences per second, and the median, 99th percentile and largest
// time of a sentence (each sentence's best of the repetitions), then the ten
// slowest sentences. Grammalecte (Debian's python3-grammalecte, through
// pair_grammalecte.py beside this file) checks the same sentences in the same
// run and on the same core, and the ratio of the two rates is printed (goal:
// at least 1, the project's goal 10). The process keeps to the first core it
// may run on, its worker and Grammalecte with it. The small rule table by
// default; the rule base with --base-regles (the engine starts once a
// process, with one table); another file of sentences, one a line, with
// --phrases FICHIER (build/corpus/phrases-lignes.txt: the prose of
// scripts/corpus).

#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/shell/DemarrageMoteur.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "bench/OptionsPhrasesBanc.h"
#include "bench/PhrasesReference.h"
#include "bench/RapportRatio.h"
#include "engine/parse/Analyseur.h"
#include "platform/sys/Processeurs.h"

namespace {

bool gBaseRegles = false;
constexpr int kRepetitions = 3;
std::string gFichier = ELVORIN_SOURCE_BANC "/../tests/data/phrases-vitesse.txt";

struct PhrasesVitesse {
    std::vector<std::string> utf8;      // the sentences as written
    std::vector<std::string> macRoman;  // as the engine reads them
    std::vector<double> meilleurs;      // each sentence's best time, in seconds
    std::string erreur;
    PhrasesVitesse()
    {
        std::ifstream f(gFichier, std::ios::binary);
        for (std::string ligne; std::getline(f, ligne);)
            if (!ligne.empty()) {
                utf8.push_back(ligne);
                macRoman.push_back(phrases_reference::VersMacRoman(ligne));
            }
        if (utf8.empty()) {
            erreur = "no sentence in " + gFichier;
            return;
        }
        Analyseur::MetsBudgetTravail(kBudgetTravailVerifie);
        if (!DemarreMoteur(phrases_reference::DossierDonnees(), gBaseRegles)) erreur = "no compiled lexicon";
    }
};

PhrasesVitesse& DonnePhrases()
{
    static PhrasesVitesse p;
    return p;
}

double Centile(std::vector<double> v, double part)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(part * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// Each sentence checked alone, one worker; the time of an iteration is the
// sum of the sentences' times.
void BM_PhrasesUneAUne(benchmark::State& etat)
{
    PhrasesVitesse& p = DonnePhrases();
    if (!p.erreur.empty()) {
        etat.SkipWithError(p.erreur.c_str());
        return;
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(1);
    CtrlCorrSimple ctrl;
    ctrl.CorrigeTexte(p.macRoman.front().c_str());  // the first sentence starts the worker
    p.meilleurs.assign(p.macRoman.size(), 1e9);
    std::int64_t cellules = 0;
    for (auto _ : etat) {
        double total = 0;
        for (std::size_t i = 0; i < p.macRoman.size(); ++i) {
            const auto debut = std::chrono::steady_clock::now();
            cellules += ctrl.CorrigeTexte(p.macRoman[i].c_str());
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
            p.meilleurs[i] = std::min(p.meilleurs[i], s);
            total += s;
        }
        etat.SetIterationTime(total);
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
    const auto n = static_cast<double>(p.macRoman.size());
    etat.counters["phrases_par_s"] =
        benchmark::Counter(n * static_cast<double>(etat.iterations()), benchmark::Counter::kIsRate);
    etat.counters["mediane_ms"] = 1000 * Centile(p.meilleurs, 0.5);
    etat.counters["p99_ms"] = 1000 * Centile(p.meilleurs, 0.99);
    etat.counters["max_ms"] = 1000 * Centile(p.meilleurs, 1.0);
    etat.counters["phrases"] = n;
    etat.counters["cellules"] = static_cast<double>(cellules) / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_PhrasesUneAUne)->Iterations(kRepetitions)->Unit(benchmark::kMillisecond)->UseManualTime();

// The peer on the same sentences, one per paragraph; the time is what the
// script measures, its start-up left out.
void BM_Grammalecte(benchmark::State& etat)
{
    PhrasesVitesse& p = DonnePhrases();
    if (!p.erreur.empty()) {
        etat.SkipWithError(p.erreur.c_str());
        return;
    }
    const std::string commande = "/usr/bin/python3 " ELVORIN_SOURCE_BANC "/pair_grammalecte.py " + gFichier;
    double secondes = -1;
    for (auto _ : etat) {
        FILE* tube = ::popen(commande.c_str(), "r");
        char ligne[256] = {};
        if (tube != nullptr && std::fgets(ligne, sizeof ligne, tube) != nullptr)
            std::sscanf(ligne, "secondes %lf", &secondes);
        if (tube == nullptr || ::pclose(tube) != 0 || secondes <= 0) {
            etat.SkipWithError("Grammalecte did not run (apt-get install python3-grammalecte)");
            break;
        }
        etat.SetIterationTime(secondes);
    }
    if (secondes > 0) etat.counters["phrases_par_s"] = static_cast<double>(p.utf8.size()) / secondes;
    etat.counters["phrases"] = static_cast<double>(p.utf8.size());
}
BENCHMARK(BM_Grammalecte)->Iterations(2)->Unit(benchmark::kMillisecond)->UseManualTime();

// Keeps the process, and the threads and children it makes, on one core.
void GardeUnCoeur()
{
    cpu_set_t permis;
    CPU_ZERO(&permis);
    if (::sched_getaffinity(0, sizeof permis, &permis) != 0) return;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &permis)) {
            cpu_set_t un;
            CPU_ZERO(&un);
            CPU_SET(c, &un);
            ::sched_setaffinity(0, sizeof un, &un);
            std::printf("Core: %d\n", c);
            return;
        }
}

}  // namespace

int main(int argc, char** argv)
{
    LisOptionsPhrasesBanc(argc, argv, gBaseRegles, gFichier);
    GardeUnCoeur();
    std::printf("Rule table: %s\n", gBaseRegles ? "rule base" : "small built-in table");
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto elvorin = rapporteur.TempsFonction("BM_PhrasesUneAUne");
    const auto pair = rapporteur.TempsFonction("BM_Grammalecte");
    if (const auto r = rapport_ratio::Ratio(pair, elvorin))
        std::printf("Ratio one core / Grammalecte (one core): %.2f (goal: at least 1; the project's: 10)\n", *r);
    const PhrasesVitesse& p = DonnePhrases();
    if (!p.meilleurs.empty()) {
        std::vector<std::size_t> ordre(p.meilleurs.size());
        for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
        std::sort(ordre.begin(), ordre.end(),
                  [&](std::size_t a, std::size_t b) { return p.meilleurs[a] > p.meilleurs[b]; });
        std::printf("The ten slowest sentences (best of %d):\n", kRepetitions);
        for (std::size_t k = 0; k < 10 && k < ordre.size(); ++k)
            std::printf("  %7.2f ms  %s\n", 1000 * p.meilleurs[ordre[k]], p.utf8[ordre[k]].c_str());
    }
    return 0;
}
