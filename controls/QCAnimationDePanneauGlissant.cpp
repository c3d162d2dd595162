/*
 * Replaces a panel by building a strip that holds the outgoing and incoming panels side by side,
 * adding it to the container and handing it to the inherited animation step. The direction chooses
 * four rectangles: the strip's start and end in the container's coordinates, and each panel's
 * place in the strip's own.
 */
#include "controls/QCAnimationDePanneauGlissant.h"

using plat::ui::Rect;
using plat::ui::Vue;

void QCAnimationDePanneauGlissantBande::animerPourRemplacerVue(Vue* ancienne, std::unique_ptr<Vue> nouvelle,
                                                               QCConteneurDePanneauxGlissants& parent)
{
    if (!nouvelle) return;
    const Rect b = parent.Limites();
    const double x = b.x, y = b.y, w = b.largeur, h = b.hauteur;
    Rect bande, sortant, entrant, fin;
    switch (monSens) {
        case SensGlissement::Gauche:
            // With a container 300 wide at x 0, the strip runs from x 0 to -300 and the incoming
            // panel, at 300 inside it, ends at 0.
            bande = {x, y, 2 * w, h};
            sortant = ancienne != nullptr ? ancienne->Cadre() : Rect{};
            entrant = {w, 0, w, h};
            fin = {x - w, y, 2 * w, h};
            break;
        case SensGlissement::Droite:
            bande = {x - w, y, 2 * w, h};
            sortant = {w, 0, w, h};
            entrant = {0, 0, w, h};
            fin = {x, y, 2 * w, h};
            break;
        case SensGlissement::Haut:
            bande = {x, y - h, w, 2 * h};
            sortant = {0, h, w, h};
            entrant = {0, 0, w, h};
            fin = {x, y, w, 2 * h};
            break;
        case SensGlissement::Bas:
            bande = {x, y, w, 2 * h};
            sortant = {0, 0, w, h};
            entrant = {0, h, w, h};
            fin = {x, y - h, w, 2 * h};
            break;
    }
    auto vueBande = std::make_unique<Vue>(bande, "bande");
    if (ancienne != nullptr) {
        // The old panel leaves the container before it joins the strip, since a view has one owner
        // at a time.
        std::unique_ptr<Vue> sortante = parent.reprends(ancienne);
        if (sortante) {
            sortante->MetsCadre(sortant);
            vueBande->AjouteSousVue(std::move(sortante));
        }
    }
    nouvelle->MetsCadre(entrant);
    Vue& entrante = vueBande->AjouteSousVue(std::move(nouvelle));
    Vue& ajoutee = parent.AjouteSousVue(std::move(vueBande));
    animer({&ajoutee, ajoutee.Cadre(), fin}, entrante, parent);
}
