// The framework's correction controller on the sentences of the French
// Debian Reference (or the prose sentences of scripts/corpus, named by
// $ELVORIN_BANC_PHRASES), laid end to end as one text, with 8 workers:
// - a whole check against the window-less controller's check of the same
//   text, in the same run (goal: at most 1.05 times its time);
// - a second check of the unchanged text with the previous records handed
//   back, against the first (goal: at most 1/50 of its time).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/framework/LibCorr.h"
#include "app/framework/PhraseLib.h"
#include "app/shell/DemarrageMoteur.h"
#include "bench/PhrasesReference.h"
#include "bench/TexteInterfaceBanc.h"
#include "platform/sys/Processeurs.h"

namespace {

constexpr int kTravailleurs = 8;

struct Texte {
    // The engine's text, and the interface's.
    std::string moteur;
    std::string interface;
    std::int32_t nbPhrases = 0;
    std::string erreur;
    Texte()
    {
        const std::vector<std::string> phrases = phrases_reference::Phrases();
        if (phrases.empty()) {
            erreur = "texte de la Debian Reference absent";
            return;
        }
        if (!DemarreMoteur(phrases_reference::DossierDonnees())) {
            erreur = "lexique compilé absent";
            return;
        }
        moteur = texte_interface::TexteMoteur(phrases);
        nbPhrases = static_cast<std::int32_t>(phrases.size());
        interface = texte_interface::VersInterface(moteur);
    }
};

Texte& DonneTexte()
{
    static Texte texte;
    return texte;
}

// The text, with a pool of kTravailleurs workers; null (the bench skipped)
// without it.
Texte* PrepareBanc(benchmark::State& etat)
{
    Texte& texte = DonneTexte();
    if (!texte.erreur.empty()) {
        etat.SkipWithError(texte.erreur.c_str());
        return nullptr;
    }
    plat::MetsNbProcesseursEssai(kTravailleurs);
    CreeTravailleurs();
    return &texte;
}

// The pool gone, and the counter `rapport` = numerateur / denominateur.
void FinisBanc(benchmark::State& etat, double numerateur, double denominateur)
{
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
    etat.counters["rapport"] = denominateur > 0 ? numerateur / denominateur : 0;
}

void Libere(PhraseLib**& phrases, std::int32_t& nombre)
{
    for (std::int32_t i = 0; i < nombre; ++i) LibCorr::SupprimePhrase(phrases[i]);
    delete[] phrases;
    phrases = nullptr;
    nombre = 0;
}

double Secondes(std::chrono::steady_clock::time_point debut)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// Both checks of the whole text by turns; the counter `rapport` is the
// framework's time over the window-less controller's (`simple_libere_s`:
// that controller's time with the freeing of its sentences).
void BM_DecoupeEtCorrigeContreCorrigeTexte(benchmark::State& etat)
{
    Texte* banc = PrepareBanc(etat);
    if (banc == nullptr) return;
    const Texte& texte = *banc;
    double framework = 0;
    double simple = 0;
    double simpleLibere = 0;
    for (auto _ : etat) {
        {
            LibCorr ctrl;
            PhraseLib** phrases = nullptr;
            std::int32_t nombre = 0;
            const auto debut = std::chrono::steady_clock::now();
            ctrl.DecoupeEtCorrige(texte.interface.c_str(), phrases, nombre, nullptr, true, nullptr);
            framework += Secondes(debut);
            benchmark::DoNotOptimize(nombre);
            Libere(phrases, nombre);
        }
        auto debut = std::chrono::steady_clock::now();
        {
            CtrlCorrSimple ctrl;
            debut = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ctrl.CorrigeTexte(texte.moteur.c_str()));
            simple += Secondes(debut);
        }
        // The framework frees each sentence's display record as its analysis
        // ends; the window-less controller frees them all when it goes.
        simpleLibere += Secondes(debut);
    }
    FinisBanc(etat, framework, simple);
    etat.counters["phrases"] = texte.nbPhrases;
    etat.counters["framework_s"] = framework / static_cast<double>(etat.iterations());
    etat.counters["simple_s"] = simple / static_cast<double>(etat.iterations());
    etat.counters["simple_libere_s"] = simpleLibere / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_DecoupeEtCorrigeContreCorrigeTexte)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

// The first check from no records, then the second with them handed back;
// the counter `rapport` is the second's time over the first's.
void BM_DeuxiemeVerificationDuMemeTexte(benchmark::State& etat)
{
    Texte* banc = PrepareBanc(etat);
    if (banc == nullptr) return;
    const Texte& texte = *banc;
    double premiere = 0;
    double seconde = 0;
    for (auto _ : etat) {
        LibCorr ctrl;
        PhraseLib** phrases = nullptr;
        std::int32_t nombre = 0;
        auto debut = std::chrono::steady_clock::now();
        ctrl.DecoupeEtCorrige(texte.interface.c_str(), phrases, nombre, nullptr, true, nullptr);
        premiere += Secondes(debut);
        debut = std::chrono::steady_clock::now();
        ctrl.DecoupeEtCorrige(texte.interface.c_str(), phrases, nombre, nullptr, true, nullptr);
        seconde += Secondes(debut);
        benchmark::DoNotOptimize(nombre);
        Libere(phrases, nombre);
    }
    FinisBanc(etat, seconde, premiere);
    etat.counters["premiere_s"] = premiere / static_cast<double>(etat.iterations());
    etat.counters["seconde_s"] = seconde / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_DeuxiemeVerificationDuMemeTexte)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
