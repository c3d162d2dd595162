/*
 * Places the incoming panel just outside the container, on the side opposite to its movement, and
 * animates it to the container's bounds; the outgoing panel is not touched here.
 */
#include "controls/QCAnimationDePanneauGlissantParDessus.h"

using plat::ui::Rect;
using plat::ui::Vue;

void QCAnimationDePanneauGlissantDessus::animerPourRemplacerVue(Vue*, std::unique_ptr<Vue> nouvelle,
                                                                QCConteneurDePanneauxGlissants& parent)
{
    if (!nouvelle) return;
    const Rect b = parent.Limites();
    const double x = b.x, y = b.y, w = b.largeur, h = b.hauteur;
    Rect debut;
    switch (monSens) {
        // In a container 300 wide at x 0, a leftward slide starts at x 300 and ends at 0.
        case SensGlissement::Gauche: debut = {x + w, y, w, h}; break;
        case SensGlissement::Droite: debut = {x - w, y, w, h}; break;
        case SensGlissement::Haut: debut = {x, y - h, w, h}; break;
        case SensGlissement::Bas: debut = {x, y + h, w, h}; break;
    }
    nouvelle->MetsCadre(debut);
    Vue& entrante = parent.AjouteSousVue(std::move(nouvelle));
    animer({&entrante, debut, b}, entrante, parent);
}
