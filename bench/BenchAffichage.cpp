// The display side of each sentence of the French Debian Reference: the
// recording of the analyses, the finalisation (compact form and choices) and
// the first display (detections and underlines), timed per sentence against
// the whole analysis of that sentence, with one worker and with eight.
// Counters: median and 99th percentile of the display work per sentence, in
// microseconds, its share of the pipeline, and the sentences the pipeline
// goes through per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorr.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "bench/PhrasesMoteur.h"
#include "engine/words/CellulePhrase.h"
#include "platform/sys/Processeurs.h"

namespace {

using Horloge = std::chrono::steady_clock;

// A controller that times, per sentence, the display steps and the whole
// pipeline.
class CtrlChronometre : public CtrlCorr {
public:
    void PreparePhrase(CellulePhrase* cellule, bool analysable) override
    {
        Note(cellule).debut = Horloge::now();
        CtrlCorr::PreparePhrase(cellule, analysable);
    }
    void AjouteAnalyse(CellulePhrase* cellule, SArbre* racine, std::int32_t partielle, Liste* detections,
                       std::uint8_t poids) override
    {
        const auto t = Horloge::now();
        CtrlCorr::AjouteAnalyse(cellule, racine, partielle, detections, poids);
        Note(cellule).affichage += Horloge::now() - t;
    }
    void TermineAnalysePhrase(CellulePhrase* cellule) override
    {
        const auto t = Horloge::now();
        CtrlCorr::TermineAnalysePhrase(cellule);
        Note(cellule).affichage += Horloge::now() - t;
    }
    void ApresAnalysePhrase(CellulePhrase* cellule) override
    {
        const auto t = Horloge::now();
        CtrlCorr::ApresAnalysePhrase(cellule);
        // The record's lock is taken after the clock is read: waiting for
        // it is not the display's time.
        const auto fin = Horloge::now();
        Mesure& m = Note(cellule);
        m.affichage += fin - t;
        m.total = fin - m.debut;
    }

    struct Mesure {
        Horloge::time_point debut;
        Horloge::duration affichage{};
        Horloge::duration total{};
    };
    Mesure& Note(CellulePhrase* cellule)
    {
        std::lock_guard verrou(monVerrou);
        return mesMesures[cellule];
    }
    std::mutex monVerrou;
    std::map<CellulePhrase*, Mesure> mesMesures;
};

void BM_AffichageParPhrase(benchmark::State& etat)
{
    const phrases_moteur::Phrases& texte = phrases_moteur::DonnePhrases();
    if (!texte.erreur.empty()) {
        etat.SkipWithError(texte.erreur.c_str());
        return;
    }
    const std::vector<std::string>& phrases = texte.phrases;
    plat::MetsNbProcesseursEssai(static_cast<int>(etat.range(0)));
    CreeTravailleurs();
    double secondes = 0;
    std::vector<double> affichage;
    double sommeAffichage = 0;
    double sommeTotal = 0;
    for (auto _ : etat) {
        CtrlChronometre ctrl;
        ctrl.NouvelleListeDelimiteurs();
        const CellulePhrase* precedente = nullptr;
        std::int32_t debut = 0;
        for (const std::string& p : phrases) {
            auto* c = new CellulePhrase(p.c_str(), debut, precedente, 1, 0, false, &ctrl);
            c->DecoupeEnJetons();
            ctrl.AjoutePhrase(c);
            precedente = c;
            debut += static_cast<std::int32_t>(p.size()) + 1;
        }
        ctrl.RecommenceDistribution();
        // The pool is handed back before AnalyseTout returns: no worker takes
        // a step on `ctrl` once it goes at the end of the iteration.
        const auto depart = Horloge::now();
        AnalyseTout(&ctrl);
        secondes += std::chrono::duration<double>(Horloge::now() - depart).count();
        for (const auto& [cellule, m] : ctrl.mesMesures) {
            const double us = std::chrono::duration<double, std::micro>(m.affichage).count();
            affichage.push_back(us);
            sommeAffichage += us;
            sommeTotal += std::chrono::duration<double, std::micro>(m.total).count();
        }
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
    std::sort(affichage.begin(), affichage.end());
    if (!affichage.empty()) {
        etat.counters["mediane_us"] = affichage[affichage.size() / 2];
        etat.counters["p99_us"] = affichage[std::min(affichage.size() - 1, affichage.size() * 99 / 100)];
    }
    etat.counters["part_pipeline"] = sommeTotal > 0 ? sommeAffichage / sommeTotal : 0;
    etat.counters["phrases"] = static_cast<double>(affichage.size());
    etat.counters["phrases_par_s"] = secondes > 0 ? static_cast<double>(affichage.size()) / secondes : 0;
}
BENCHMARK(BM_AffichageParPhrase)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
