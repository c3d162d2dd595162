#include "app/corrector/window/CelluleNiveau.h"

CelluleNiveau::CelluleNiveau(plat::ui::Rect cadre, long tag, std::string titre)
    : Controle(plat::ui::GenreControle::Etiquette, cadre)
{
    MetsIdentifiant("niveau");
    MetsTag(tag);
    MetsTitre(std::move(titre));
}

bool CelluleNiveau::SourisEnfoncee(plat::ui::Point)
{
    // The highlight shows the level: a press leaves it as it is.
    return true;
}

bool CelluleNiveau::SourisRelachee(plat::ui::Point p)
{
    if (Limites().Contient(p) && monAction) {
        Action action = monAction;
        action(*this);
    }
    return true;
}
