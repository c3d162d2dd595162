/*
 * Measures a sentence's statistics at construction and again at destruction, and hands both to the
 * controller, so the change to be counted must happen within the object's lifetime.
 */
#include "app/corrector/PorteeStats.h"

#include "app/corrector/CtrlCorrecteur.h"

PorteeStats::PorteeStats(CtrlCorrecteur* ctrl, Affichage* affichage, const IterListe& curseur, std::int32_t rafraichis)
    : monCtrl(ctrl), monAffichage(affichage), monCurseur(curseur), monRafraichis(rafraichis)
{
    if (monCtrl != nullptr) monCtrl->CompteStatistiquesPhrase(monAffichage, monCurseur, true, mesStatsAvant);
}

PorteeStats::~PorteeStats()
{
    // Leaving early skips the second count too, not just the update of the totals.
    if (!estArme || monCtrl == nullptr) return;
    try {
        sStats apres;
        monCtrl->CompteStatistiquesPhrase(monAffichage, monCurseur, true, apres);
        monCtrl->AjouteDifferenceStatistiques(mesStatsAvant, apres, monRafraichis != 0);
    } catch (...) {
        // A destructor lets nothing out: the totals stay as they were.
    }
}
