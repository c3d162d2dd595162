/*
 * Controls the credits from the window's input events and moves the window by its background.
 * SendEvent first serves the credits, only while the delegate is in that state, then passes
 * presses and releases to the window's own handlers in every state. Dragging has two steps:
 * MouseDown stores the pointer's offset from the frame's origin, and MouseDragged places the frame
 * from it, so the press must come first.
 */
#include "app/shell/FenTransparente.h"

#include "app/shell/FenAProposDElvorin.h"
#include "platform/ui/ElementMenu.h"
#include "platform/web/VueWeb.h"

FenTransparente::FenTransparente(plat::ui::Rect cadre) : plat::ui::Fenetre(cadre, "fenetre")
{
    MetsPropriete("style", "sansBordure");
    MetsPropriete("fond", "transparent");
    MetsPropriete("opaque", "non");
    MetsPropriete("ombre", "oui");
    MetsAlpha(1);
}

bool FenTransparente::ValidateMenuItem(const plat::ui::ElementMenu& element) const
{
    // Tested before the item's own state, so Close stays enabled even when the item is marked
    // inactive.
    if (element.Identifiant() == "performClose:") return true;
    return element.EstActif();
}

void FenTransparente::PerformClose()
{
    Ferme();
}

void FenTransparente::MouseDown(plat::ui::Point ecran)
{
    // A press at (130, 80) on a window at (100, 50) stores (30, 30); a drag to (200, 90) then puts
    // the origin at (170, 60).
    monPointInitial = {ecran.x - Cadre().x, ecran.y - Cadre().y};
}

void FenTransparente::MouseDragged(plat::ui::Point ecran)
{
    const plat::ui::Rect ecranPrincipal = CadreEcran();
    plat::ui::Rect cadre = Cadre();
    cadre.x = ecran.x - monPointInitial.x;
    cadre.y = ecran.y - monPointInitial.y;
    // The top edge stays below the main screen's top; x is free.
    const double haut = ecranPrincipal.y + ecranPrincipal.hauteur;
    // Here y grows upward: on a screen from 0 to 900, a window 300 high stops at y = 600.
    if (cadre.y + cadre.hauteur > haut) cadre.y = haut - cadre.hauteur;
    MetsCadre(cadre);
}

void FenTransparente::SendEvent(const EvenementFenetre& e)
{
    if (monDelegue != nullptr && monDelegue->Etat() == FenAProposDElvorin::kVueGenerique) {
        switch (e.genre) {
            case EvenementFenetre::SourisEnfoncee:
                if (dynamic_cast<plat::web::VueWeb*>(VueContenu().TestePoint(e.position)) != nullptr) {
                    monDelegue->AnnuleMessagesDifferes();
                }
                break;
            case EvenementFenetre::SourisRelachee: monDelegue->RelanceGenerique(); break;
            case EvenementFenetre::Molette:
                // A purely horizontal wheel movement does not cancel the delegate's deferred
                // messages.
                if (e.deltaY != 0) monDelegue->AnnuleMessagesDifferes();
                monDelegue->DefileGenerique(-8 * e.deltaY);
                break;
            case EvenementFenetre::Autre: break;
        }
    }
    switch (e.genre) {
        case EvenementFenetre::SourisEnfoncee: SourisEnfoncee(e.position); break;
        case EvenementFenetre::SourisRelachee: SourisRelachee(e.position); break;
        default: break;
    }
}
