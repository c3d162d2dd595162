#include "controls/CelluleMetriques.h"

#include "platform/ui/GeometrieTexte.h"

double cellHeightWithWidth(const std::string& texte, const plat::ui::Police& police, double largeur)
{
    if (!(largeur > 0)) return plat::ui::GeometrieTexte::Installee().TailleTexte(texte, police, 0).hauteur;
    return plat::ui::GeometrieTexte::Installee().TailleTexte(texte, police, largeur).hauteur;
}
