/*
 * Makes the control a push button; its tip starts empty.
 */
#include "dictionaries/personal/window/BoutonBulle.h"

BoutonBulle::BoutonBulle(plat::ui::Rect cadre) : Controle(plat::ui::GenreControle::Bouton, cadre) {}
