// The window-less controller on the French Debian Reference: a text of 200
// of its sentences checked by CorrigeTexte with 1 and with 8 workers
// (sentences per second), and the engine's start-up with the controller's
// first construction.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/shell/DemarrageMoteur.h"
#include "bench/PhrasesReference.h"
#include "platform/sys/Processeurs.h"

namespace {

struct TexteVerifie {
    std::string texte;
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
        const std::size_t pas = std::max<std::size_t>(1, phrases.size() / 200);
        for (std::size_t i = 0; i < phrases.size() && texte.size() < 60000; i += pas) {
            texte += phrases[i];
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
    for (auto _ : etat) phrases += ctrl.CorrigeTexte(t.texte.c_str());
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
    etat.counters["phrases_par_s"] = benchmark::Counter(static_cast<double>(phrases), benchmark::Counter::kIsRate);
    etat.counters["phrases"] = t.nbPhrases;
    etat.counters["demarrage_s"] = t.demarrage;
}
BENCHMARK(BM_CorrigeTexte)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
