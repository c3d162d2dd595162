#include "controls/QCRecessedButton.h"

#include "platform/ui/GeometrieTexte.h"

QCRecessedButton::QCRecessedButton(plat::ui::Rect cadre) : Controle(plat::ui::GenreControle::Case, cadre)
{
    initPrivay();
}

void QCRecessedButton::initPrivay()
{
    // A check-box genre: each click switches it between off and on.
    monTypeBouton = kTypeBoutonPoussoirBascule;
    MetsEtat(plat::ui::EtatControle::Eteint);
    maBordureSousLaSouris = true;
    monStyleBiseau = kStyleBiseauEnCreux;
}

void QCRecessedButton::mouseEntered()
{
    maCellule->mouseEntered();
    MetsBesoinAffichage();
}

void QCRecessedButton::mouseExited()
{
    maCellule->mouseExited();
    MetsBesoinAffichage();
}

void QCRecessedButton::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect)
{
    maCellule->drawBezelWithFrame(c, rect, *this);
    if (Titre().empty()) return;
    plat::ui::Police police;
    police.taille = TaillePolice();
    const auto t = plat::ui::GeometrieTexte::Installee().TailleTexte(Titre(), police);
    const auto& b = Limites();
    c.DessineTexte(
        Titre(),
        plat::ui::Rect{b.x + (b.largeur - t.largeur) / 2, b.y + (b.hauteur - t.hauteur) / 2, t.largeur, t.hauteur},
        police, EstActif() ? plat::ui::Couleur::Noir() : plat::ui::Couleur{0.5, 0.5, 0.5, 1});
}
