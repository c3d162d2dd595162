#include "controls/BoutonABiseau.h"

#include "platform/ui/GeometrieTexte.h"

BoutonABiseau::BoutonABiseau(plat::ui::GenreControle genre, plat::ui::Rect cadre,
                             std::unique_ptr<CelluleBiseau> cellule, bool titreCentre)
    : Controle(genre, cadre), maCellule(std::move(cellule)), monTitreCentre(titreCentre)
{}

void BoutonABiseau::metsStyleEnCreux()
{
    monTypeBouton = kTypeBoutonPoussoirBascule;
    monStyleBiseau = kStyleBiseauEnCreux;
    maBordureSousLaSouris = true;
}

void BoutonABiseau::mouseEntered()
{
    maCellule->mouseEntered();
    MetsBesoinAffichage();
}

void BoutonABiseau::mouseExited()
{
    maCellule->mouseExited();
    MetsBesoinAffichage();
}

void BoutonABiseau::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect)
{
    maCellule->drawBezelWithFrame(c, rect, *this);
    if (Titre().empty()) return;
    plat::ui::Police police;
    police.taille = TaillePolice();
    const auto t = plat::ui::GeometrieTexte::Installee().TailleTexte(Titre(), police);
    const auto& b = Limites();
    const double x = monTitreCentre ? b.x + (b.largeur - t.largeur) / 2 : b.x + 4;
    c.DessineTexte(Titre(), plat::ui::Rect{x, b.y + (b.hauteur - t.hauteur) / 2, t.largeur, t.hauteur}, police,
                   EstActif() ? plat::ui::Couleur::Noir() : plat::ui::Couleur{0.5, 0.5, 0.5, 1});
}
