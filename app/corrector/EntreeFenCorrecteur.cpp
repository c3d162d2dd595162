/*
 * Translates window events into calls on the corrector's controller and returns its answer,
 * keeping no state besides the controller reference. Keys go through one switch, where some pairs
 * share a handler and the arrows are first filtered by where the focus is. A false answer leaves
 * the key to the window.
 */
#include "app/corrector/EntreeFenCorrecteur.h"

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IFenCorrecteur.h"

std::uint32_t EntreeFenCorrecteur::Drapeaux(sModificateurs m)
{
    // One bit per modifier: Command with Shift gives 1 + 4 = 5.
    return (m.commande ? 1u : 0u) | (m.option ? 2u : 0u) | (m.majuscule ? 4u : 0u);
}

bool EntreeFenCorrecteur::Clic(std::int32_t position, std::int32_t nbClics, sModificateurs m, bool menuContextuel,
                               bool* dejaCourant)
{
    // The controller takes option before command, the reverse of the order in sModificateurs. All
    // are bool, so a swap would compile unnoticed.
    return monCtrl.CliqueDansTexte(position, nbClics, m.option, m.commande, m.majuscule, menuContextuel, dejaCourant);
}

bool EntreeFenCorrecteur::Touche(ToucheCorrecteur touche, sModificateurs m, sFocusCorrecteur focus, std::uint32_t code)
{
    // While the controller is itself changing the window, keys are left unhandled.
    if (monCtrl.jeModifieLaFenetre) return false;
    const std::uint32_t drapeaux = Drapeaux(m);
    switch (touche) {
        case ToucheCorrecteur::Retour: return monCtrl.ToucheRetour(m.option);
        case ToucheCorrecteur::Entree: {
            // Enter first acts as Return; only when that is refused does it become a click in the
            // text, which needs a window and a text that is not blank.
            if (monCtrl.ToucheRetour(m.option)) return true;
            if (focus.texteBlanc || monCtrl.DonneFenetre() == nullptr) return false;
            // A single click without modifiers at the start of the selection.
            std::int32_t debut = 0;
            std::int32_t fin = 0;
            monCtrl.DonneFenetre()->DonneSelection(debut, fin);
            return monCtrl.CliqueDansTexte(debut, 1, false, false, false, false, nullptr);
        }
        case ToucheCorrecteur::Tabulation: return monCtrl.ToucheTabulation(m.option, code, drapeaux);
        case ToucheCorrecteur::Zero: return monCtrl.ToucheZero(m.commande, m.option, code, drapeaux);
        case ToucheCorrecteur::Plus:
        case ToucheCorrecteur::Egal: return monCtrl.TouchesTooltip(m.commande, m.option, code, drapeaux);
        case ToucheCorrecteur::Moins:
        case ToucheCorrecteur::Souligne: return monCtrl.ReduisOuCacheTooltip();
        case ToucheCorrecteur::Haut:
            // In the prism panel the four arrows are refused, so that the panel can use them
            // itself.
            if (focus.dansPanneauPrisme) return false;
            return monCtrl.FlecheHaut(m.commande, m.option, false, focus.dansListe);
        case ToucheCorrecteur::Bas:
            if (focus.dansPanneauPrisme) return false;
            return monCtrl.FlecheBas(m.commande, m.option, false, focus.dansListe);
        case ToucheCorrecteur::Gauche:
            if (focus.dansPanneauPrisme) return false;
            return monCtrl.ToucheGauche(m.commande, m.option, false, focus.dansListe);
        case ToucheCorrecteur::Droite:
            if (focus.dansPanneauPrisme) return false;
            return monCtrl.ToucheDroite(m.commande, m.option, false, focus.dansListe);
    }
    // Each named key returns from the switch; this answers for a value outside the enumeration.
    return false;
}

void EntreeFenCorrecteur::SelectionTexteChangee()
{
    monCtrl.SelectionTexteChangee();
}

void EntreeFenCorrecteur::SelectionListeChangee(const std::vector<Souligne*>& soulignes)
{
    monCtrl.SelectionListeChangee(soulignes);
}

void EntreeFenCorrecteur::SelectionPlageChangee(std::int32_t debut, std::int32_t fin)
{
    monCtrl.SelectionPlageChangee(debut, fin);
}

bool EntreeFenCorrecteur::DoubleClicListe()
{
    // The answer comes back through the parameter, and stays false if the controller does not set
    // it.
    bool menu = false;
    monCtrl.DoubleClicListe(&menu);
    return menu;
}
