// A batch of 1,000 identical corrections of «19ème» through the recording
// window, run in slices as the window runs them: corrections per second
// (counter "corrections_s"), the number of slices and the longest one in
// ticks of the system clock ("tranches", "tranche_max_ticks"), then one
// Undo of the whole group against the batch's own time in the same run
// (counter "ratio_undo", goal at most 2).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/TravailleurAfficheur.h"
#include "base/containers/ListeD.h"
#include "bench/CorrecteurBanc.h"
#include "bench/PhrasesMoteur.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Horloge.h"
#include "platform/sys/Processeurs.h"
#include "tests/app/corrector/FenCorrecteurEnregistreuse.h"
#include "tests/app/corrector/PrefsInstallees.h"

namespace {

using Horloge = std::chrono::steady_clock;

// Both the number of sentences in the text and the exact size the group must have before anything
// is timed.
constexpr int kCas = 1000;

// The corrector and its group of cases are set up once. Each iteration then corrects the whole
// group and undoes it, so the next one starts from the same text.
void BM_LotDeCorrectionsIdentiques(benchmark::State& etat)
{
    const phrases_moteur::Phrases& phrases = phrases_moteur::DonnePhrases();
    if (!phrases.erreur.empty()) {
        etat.SkipWithError(phrases.erreur.c_str());
        return;
    }
    correcteur_banc::PrepareTravailleurs();
    PrefsInstallees installees;
    installees.prefs.detectionsMultiples = 1;
    std::string texte;
    for (int i = 0; i < kCas; ++i) texte += "Il lit son 19ème carnet. ";
    // The last sentence loses its trailing space, so the text ends on a full stop.
    texte.pop_back();
    TexteurMemoire hote(texte);
    TexteurPlugin agent;
    agent.Initialise("Lot");
    agent.MetsIdentifiant(hote.DonneIdentifiant());
    auto* fenetre = new fen_essai::FenCorrecteurEnregistreuse;
    auto e = fenetre->DonneEtat();
    CtrlCorrecteur* ctrl = correcteur_banc::Corrige(agent, fenetre);
    if (ctrl == nullptr) {
        etat.SkipWithError("attachment failed");
        return;
    }
    // One group of the 1,000 cases.
    sDetectionMultiple cle;
    cle.leType = 4;
    // The key spells è as the single Mac Roman byte 8F, whereas the host's text above is UTF-8.
    cle.graphieOrig = "19\x8Fme";
    for (Cellule* c = ctrl->mesAffichages->Debut; c != nullptr; c = c->suivant) {
        auto* a = static_cast<Affichage*>(c->donnee);
        // "Il lit son " is 11 characters long, so the sentence's start plus 11 falls on the "1" of
        // "19ème".
        const std::int16_t t = a->DonneJetonAPosition(a->maPosition + 11);
        if (Souligne* s = a->DonneSouligne(t, true, false); s != nullptr) ctrl->AjouteCasIdentique(cle, s, false);
    }
    // A sentence without an underline at that place adds no case, so a short group is caught here,
    // before the timing.
    if (ctrl->mesCasIdentiques.empty() || ctrl->mesCasIdentiques.begin()->second.size() != kCas) {
        etat.SkipWithError("the 1,000 cases are not all shown");
        ctrl->FermeCorrecteur(false);
        return;
    }
    double lot = 0;
    double annulation = 0;
    std::int64_t tranches = 0;
    std::uint64_t trancheMax = 0;
    for (auto _ : etat) {
        Affichage* premiere = static_cast<Affichage*>(ctrl->mesAffichages->Debut->donnee);
        // The move is relative: from sentence 999 it is -999, back to the first sentence.
        ctrl->AllerADetection(-ctrl->monIndexAffichage, premiere->DonneJetonAPosition(11), false);
        ctrl->CalculeCommandes();
        const auto t0 = Horloge::now();
        std::uint64_t debut = plat::DonneTicks();
        ctrl->CorrigeOuRetablit(false);
        ++tranches;
        while (true) {
            // Each pass records the call made before it: first CorrigeOuRetablit, then each
            // TraiteDetections that returned true. The last call, which returns false, counts
            // neither as a slice nor towards the maximum, but its time is in the batch's total.
            trancheMax = std::max(trancheMax, plat::DonneTicks() - debut);
            debut = plat::DonneTicks();
            if (!fenetre->TraiteDetections()) break;
            ++tranches;
        }
        const auto t1 = Horloge::now();
        fenetre->Annule();
        const auto t2 = Horloge::now();
        lot += std::chrono::duration<double>(t1 - t0).count();
        annulation += std::chrono::duration<double>(t2 - t1).count();
        if (hote.DonneTexte().size() != UniChaine(texte, UniChaine::kCodageUTF8).Vue().size()) {
            etat.SkipWithError("the undo did not restore the text");
            break;
        }
        // With the history emptied, the next Undo finds only its own batch.
        e->undo.VideHistorique();
    }
    const auto n = static_cast<double>(etat.iterations());
    // With 3 iterations taking 1.5 s in all, this gives 1000 * 3 / 1.5 = 2000 corrections per
    // second.
    etat.counters["corrections_s"] = lot > 0 ? kCas * n / lot : 0;
    etat.counters["lot_ms"] = 1000 * lot / n;
    etat.counters["annulation_ms"] = 1000 * annulation / n;
    etat.counters["ratio_undo"] = lot > 0 ? annulation / lot : 0;
    etat.counters["tranches"] = static_cast<double>(tranches) / n;
    // The longest slice of all iterations, not a mean like the slice count above.
    etat.counters["tranche_max_ticks"] = static_cast<double>(trancheMax);
    ctrl->mesCasIdentiques.clear();
    ctrl->FermeCorrecteur(false);
}
BENCHMARK(BM_LotDeCorrectionsIdentiques)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
