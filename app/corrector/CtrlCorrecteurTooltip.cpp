// The tooltip of the corrector: which detection it shows and in which mode,
// its content, and the choice of a correction among the proposals.

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/Tooltip.h"

bool CtrlCorrecteur::EstDetectionDeBulle(const Souligne* souligne) const
{
    if (monTooltip == nullptr || souligne == nullptr || !monTooltip->EstMontre()) return false;
    return monTooltip->monAffichage == souligne->DonneAffichage() &&
           monTooltip->monNoDetection == souligne->DonneIndex() &&
           monTooltip->estDiscontinuite == (souligne->DonneSorte() == 1);
}
