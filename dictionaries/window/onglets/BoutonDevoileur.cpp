/*
 * Builds the disclosure box as a CaseBulle with its own role.
 */
#include "dictionaries/window/onglets/BoutonDevoileur.h"

BoutonDevoileur::BoutonDevoileur(plat::ui::Rect cadre) : CaseBulle(cadre, "devoileur") {}
