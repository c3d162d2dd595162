// The subject and verb agreement rule's share of the analysis time over the
// prose of scripts/corpus (build/corpus/phrases-lignes.txt, one sentence a
// line; another file with --phrases FICHIER), in one run: each sentence
// checked alone by the window-less controller with one worker, with the rule
// on and with the rule made neutral (its entry among the first rules keyed
// by function given a body that does nothing, the walk of its links kept),
// the two settings taking turns sentence by sentence; each sentence's best
// time of the repetitions in each setting. Printed: both totals and the
// share (on − neutral) / on (goal: at most 3 %). The small rule table by
// default; the rule base with --base-regles (the engine starts once a
// process, with one table). Run it on one core (taskset -c N).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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
#include "engine/parse/Analyseur.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/rules/ReglesParFonction.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "platform/sys/Processeurs.h"

namespace {

bool gBaseRegles = false;
constexpr int kRepetitions = 3;
std::string gFichier = ELVORIN_SOURCE_BANC "/../build/corpus/phrases-lignes.txt";

void RegleNeutre(const typCadreNoeud*, SArbre*, SArbre*, uint8_t) {}

// The first group of rules keyed by function, the subject rule's entry
// given the neutral body.
std::vector<EntreeRegleFonction> gSansRegleSujet;

void AppliqueSansRegleSujet(SArbre* racine, const uint8_t* presentes, bool passe)
{
    AppliqueGroupeReglesDeFonctions(racine, presentes, passe, gSansRegleSujet.data(), gSansRegleSujet.size());
}

struct Corpus {
    std::vector<std::string> macRoman;  // the sentences as the engine reads them
    std::vector<double> avec;           // each sentence's best time, rule on (seconds)
    std::vector<double> sans;           // and rule neutral
    PassesPhrase passesAvec;
    PassesPhrase passesSans;
    std::string erreur;
    Corpus()
    {
        std::ifstream f(gFichier, std::ios::binary);
        for (std::string ligne; std::getline(f, ligne);)
            if (!ligne.empty()) macRoman.push_back(phrases_reference::VersMacRoman(ligne));
        if (macRoman.empty()) {
            erreur = "no sentence in " + gFichier + " (scripts/corpus writes it)";
            return;
        }
        Analyseur::MetsBudgetTravail(kBudgetTravailVerifie);
        if (!DemarreMoteur(phrases_reference::DossierDonnees(), gBaseRegles)) {
            erreur = "no compiled lexicon";
            return;
        }
        gSansRegleSujet.assign(kReglesDeFonctions1, kReglesDeFonctions1 + kNbReglesDeFonctions1);
        int remplacees = 0;
        for (EntreeRegleFonction& e : gSansRegleSujet)
            if (e.regle == &VerifieAccordSujet) {
                e.regle = &RegleNeutre;
                ++remplacees;
            }
        if (remplacees != 1) {
            erreur = "the subject rule is not once among the first rules keyed by function";
            return;
        }
        passesAvec = DonnePassesPhrase();
        passesSans = passesAvec;
        passesSans.reglesDeFonctions1 = &AppliqueSansRegleSujet;
    }
};

Corpus& DonneCorpus()
{
    static Corpus c;
    return c;
}

double Somme(const std::vector<double>& v)
{
    double s = 0;
    for (const double x : v) s += x;
    return s;
}

// One iteration: every sentence with the rule on and neutral, in turns
// (the order swapped from one sentence to the next); the iteration's time
// is that of the rule on.
void BM_PartRegleSujet(benchmark::State& etat)
{
    Corpus& c = DonneCorpus();
    if (!c.erreur.empty()) {
        etat.SkipWithError(c.erreur.c_str());
        return;
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(1);
    {
        CtrlCorrSimple ctrl;
        ctrl.CorrigeTexte(c.macRoman.front().c_str());  // the first sentence starts the worker
        c.avec.assign(c.macRoman.size(), 1e9);
        c.sans.assign(c.macRoman.size(), 1e9);
        const auto mesure = [&](std::size_t i, bool regle) {
            InstallePassesPhrase(regle ? &c.passesAvec : &c.passesSans);
            const auto debut = std::chrono::steady_clock::now();
            ctrl.CorrigeTexte(c.macRoman[i].c_str());
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
            std::vector<double>& meilleurs = regle ? c.avec : c.sans;
            meilleurs[i] = std::min(meilleurs[i], s);
            return s;
        };
        for (auto _ : etat) {
            double total = 0;
            for (std::size_t i = 0; i < c.macRoman.size(); ++i) {
                const bool regleDAbord = i % 2 == 0;
                const double premier = mesure(i, regleDAbord);
                const double second = mesure(i, !regleDAbord);
                total += regleDAbord ? premier : second;
            }
            etat.SetIterationTime(total);
        }
        InstallePassesPhrase(&c.passesAvec);
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
    const double avec = Somme(c.avec);
    const double sans = Somme(c.sans);
    etat.counters["phrases"] = static_cast<double>(c.macRoman.size());
    etat.counters["avec_ms"] = 1000 * avec;
    etat.counters["neutre_ms"] = 1000 * sans;
    etat.counters["part_pct"] = avec > 0 ? 100 * (avec - sans) / avec : 0;
}
BENCHMARK(BM_PartRegleSujet)->Iterations(kRepetitions)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv)
{
    LisOptionsPhrasesBanc(argc, argv, gBaseRegles, gFichier);
    std::printf("Rule table: %s\n", gBaseRegles ? "rule base" : "small built-in table");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Corpus& c = DonneCorpus();
    if (!c.avec.empty()) {
        const double avec = Somme(c.avec);
        const double sans = Somme(c.sans);
        std::printf("Sentences: %zu; rule on %.1f ms, rule neutral %.1f ms (best of %d each)\n", c.macRoman.size(),
                    1000 * avec, 1000 * sans, kRepetitions);
        std::printf("The subject rule's share of the analysis time: %.2f %% (goal: at most 3 %%)\n",
                    avec > 0 ? 100 * (avec - sans) / avec : 0.0);
    }
    return 0;
}
