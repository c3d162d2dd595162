#include "dictionaries/window/onglets/BoutonDevoileur.h"

BoutonDevoileur::BoutonDevoileur(plat::ui::Rect cadre)
    : plat::ui::Controle(plat::ui::GenreControle::Case, cadre, "devoileur")
{}
