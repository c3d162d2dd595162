// The tooltip of the corrector: which detection it shows and in which mode,
// its content, and the choice of a correction among the proposals.

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/Tooltip.h"
#include "app/corrector/sChoixAffiche.h"

// Identity is the sentence, the index and the discontinuity flag together, not the pointer, so
// another Souligne object with the same three values also matches. A hidden tooltip matches
// nothing.
bool CtrlCorrecteur::EstDetectionDeBulle(const Souligne* souligne) const
{
    if (monTooltip == nullptr || souligne == nullptr || !monTooltip->EstMontre()) return false;
    return monTooltip->monAffichage == souligne->DonneAffichage() &&
           monTooltip->monNoDetection == souligne->DonneIndex() &&
           monTooltip->estDiscontinuite == (souligne->DonneSorte() == 1);
}

void CtrlCorrecteur::DonneTextesBulle(Souligne* souligne)
{
    if (monTooltip == nullptr || souligne == nullptr) return;
    Affichage* a = souligne->DonneAffichage();
    // Sort 1 gets a single fixed entry and returns before the sentence is tested, so it needs no
    // Affichage.
    if (souligne->DonneSorte() == 1) {
        sChoixAffiche partielle;
        partielle.monLibelle = UniChaine("Analyse partielle", UniChaine::kCodageUTF8);
        partielle.maSorte = 4;
        monTooltip->MetsContenu(1, &partielle);
        return;
    }
    if (a == nullptr) return;
    std::int16_t nombre = 0;
    sChoixAffiche* tableau = nullptr;
    a->DonneChoixMot(souligne->DonneIndex(), nombre, tableau);
    monTooltip->MetsContenu(nombre, tableau);
    // The array filled by DonneChoixMot belongs to this method; delete[] also accepts the null
    // left when there are no choices.
    delete[] tableau;
}

void CtrlCorrecteur::CliqueTooltip(Tooltip* tooltip, bool double_, std::int16_t choix, int nbClics, bool option,
                                   bool commande)
{
    if (tooltip == nullptr || tooltip != monTooltip) return;
    const std::uint16_t drapeaux = tooltip->mesDrapeaux;
    // Swaps the display mode (bits 2 and 4) and keeps the other flags: from 3, remplace(4) clears
    // 2 and gives 5.
    const auto remplace = [drapeaux](std::uint16_t mode) {
        return static_cast<std::uint16_t>((drapeaux & ~(2 | 4)) | mode);
    };
    if (tooltip->estDiscontinuite) {
        if ((drapeaux & 2) == 0)
            AfficheTooltip(remplace(2), true, nullptr, true);
        else
            ReduisTooltip();
        return;
    }
    Affichage* a = tooltip->monAffichage;
    // The detection is shown first because ChoisisCorrection receives only the choice, not the
    // detection it applies to.
    if (a == nullptr || !MontreDetection(a, tooltip->monNoDetection, false, false)) return;
    const bool change = ChoisisCorrection(choix, false);
    if (double_) {
        if (change && (tooltip->mesDrapeaux & (2 | 4 | 8)) != 0)
            AfficheTooltip(tooltip->mesDrapeaux, true, nullptr, true);
        const Souligne* u = SouligneDe(a, monJetonCourant, false);
        // Only even click counts act, so clicks 2 and 4 of a series each call CorrigeOuRetablit
        // and click 3 does not.
        if (nbClics >= 2 && nbClics % 2 == 0 && !EnSurlignage(DonnePrismeCourant()) && u != nullptr &&
            u->DonneSorte() > 2)
            CorrigeOuRetablit(false);
        return;
    }
    // Option or Command asks for mode 4, a plain click for mode 2. Clicking again in the mode
    // already shown reduces the tooltip, unless the click changed the choice: then it is displayed
    // again with the new one.
    const std::uint16_t mode = option || commande ? 4 : 2;
    if (change || (tooltip->mesDrapeaux & mode) == 0)
        AfficheTooltip(remplace(mode), true, nullptr, true);
    else
        ReduisTooltip();
}

void CtrlCorrecteur::ChoixDansTable(Souligne* detection, std::int16_t choix, bool garde)
{
    if (detection == nullptr) return;
    if (!MontreDetection(detection->DonneAffichage(), detection->DonneIndex(), true, detection->DonneSorte() == 1))
        return;
    ChoisisCorrection(choix, true);
    if (garde) return;
    // The active commands are computed again after the choice, since the test below reads them to
    // decide whether the correction may be applied.
    CalculeCommandes();
    if ((mesCommandesActives & kCmdCorriger) != 0) AppliqueAction(false, false, kCmdCorriger);
}

void CtrlCorrecteur::CliqueSurNbCas(Tooltip* tooltip)
{
    if (tooltip == nullptr || tooltip != monTooltip || tooltip->estDiscontinuite) return;
    CliqueSurNbCas(SouligneDe(tooltip->monAffichage, tooltip->monNoDetection, false));
}

void CtrlCorrecteur::SuisLienTooltip(std::uint16_t numero)
{
    // The bounds are inclusive. The hover flag is cleared before the link is followed, and the
    // link is followed even without a tooltip.
    if (monTooltip != nullptr && numero >= 133 && numero <= 934) monTooltip->estSurvole = false;
    CliqueLienTooltip(numero);
}
