/*
 * Draws or removes one underline through the controller of its sentence, and does nothing unless
 * that sentence is displayed and the token index is within range.
 */
#include "app/corrector/SouligneCocoa.h"

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"

static_assert(sizeof(SouligneCocoa) <= 24, "an underline record of the window holds in 24 bytes");

void SouligneCocoa::Redessine()
{
    Affichage* a = monAffichage;
    if (a == nullptr || a->monCorrecteur == nullptr || (a->mesEtats & Affichage::kAffichee) == 0 ||
        !a->EstAffichable() || monIndex < 0 || monIndex >= a->monNbJetons)
        return;
    CtrlCorrecteur* ctrl = a->monCorrecteur;
    // The record belongs to a word when the token's choices point back to it. Otherwise it is a
    // mark of the sentence, with an empty range at the token's start.
    const bool mot = a->mesChoixMots != nullptr && a->mesChoixMots[monIndex] != nullptr &&
                     a->mesChoixMots[monIndex]->monSouligne == this;
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    if (mot) {
        a->DonneDebutFinMot(monIndex, debut, fin, false);
    } else {
        debut = a->maPosition + (a->mesDebutsJetons != nullptr ? a->mesDebutsJetons[monIndex] : 0);
        fin = debut;
    }
    if (DonneSorte() != 0)
        ctrl->DessineSoulignementFenetre(this, debut, fin);
    else if (mot)
        ctrl->EnleveSoulignementFenetre(this, debut, fin);
    else
        ctrl->EnleveMarqueFenetre(this, debut);
}
