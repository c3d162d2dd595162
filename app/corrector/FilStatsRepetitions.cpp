/*
 * Recounts the repetitions of the shown sentences into the controller's shared statistics, then
 * notifies the receiver. A stop leaves the count partial and sends nothing.
 */
#include "app/corrector/FilStatsRepetitions.h"

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/ReceveurStatsRepetitions.h"
#include "base/containers/IterListe.h"
#include "base/containers/ListeD.h"

FilStatsRepetitions::FilStatsRepetitions(CtrlCorrecteur* ctrl, ReceveurStatsRepetitions* receveur)
    : bdx::DFil(kSorte), monCtrl(ctrl), monReceveur(receveur)
{}

void FilStatsRepetitions::Execute()
{
    if (monCtrl == nullptr || monCtrl->mesAffichages == nullptr) return;
    sStats& stats = monCtrl->mesStats;
    // Only this prism's total restarts from zero; the walk then adds to it.
    stats.tabOccurPrisme[sStats::kPrismeRepetitions] = 0;
    const CtrlCorrecteur::AvantPhraseStats& avant = monCtrl->DonneAvantPhraseStats();
    IterListe curseur(monCtrl->mesAffichages);
    void* v = nullptr;
    for (std::int32_t i = 0;; ++i) {
        if (EstArrete()) return;
        if (avant) avant(i);
        // The stop is tested again because it may be requested while the hook runs. The hook also
        // runs before the end is noticed: three sentences give it 0, 1, 2 and 3.
        if (EstArrete()) return;
        if (!curseur.Suivant(&v) || v == nullptr) break;
        static_cast<Affichage*>(v)->CompteRepetitions(stats, curseur);
    }
    if (EstArrete()) return;
    // Set before the send, so that the receiver's callback already finds APoste true.
    jAiPoste.store(true, std::memory_order_release);
    if (monReceveur != nullptr) monReceveur->Envoie();
}
