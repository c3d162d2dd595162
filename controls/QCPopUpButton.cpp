#include "controls/QCPopUpButton.h"

#include "platform/ui/GeometrieTexte.h"

QCPopUpButton::QCPopUpButton(plat::ui::Rect cadre) : Controle(plat::ui::GenreControle::Bouton, cadre)
{
    initPrivay();
}

void QCPopUpButton::initPrivay()
{
    monStyleBiseau = kStyleBiseauEnCreux;
    monBordPrefere = kBordMaxY;
    monTypeBouton = kTypeBoutonPoussoirBascule;
    maBordureSousLaSouris = true;
    maCellule->setPositionFleche(QCPopUpButtonCell::kFlecheEnBas);
}

void QCPopUpButton::mouseEntered()
{
    maCellule->mouseEntered();
    MetsBesoinAffichage();
}

void QCPopUpButton::mouseExited()
{
    maCellule->mouseExited();
    MetsBesoinAffichage();
}

void QCPopUpButton::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect)
{
    maCellule->drawBezelWithFrame(c, rect, *this);
    if (Titre().empty()) return;
    plat::ui::Police police;
    police.taille = TaillePolice();
    const auto t = plat::ui::GeometrieTexte::Installee().TailleTexte(Titre(), police);
    const auto& b = Limites();
    c.DessineTexte(Titre(), plat::ui::Rect{b.x + 4, b.y + (b.hauteur - t.hauteur) / 2, t.largeur, t.hauteur}, police,
                   EstActif() ? plat::ui::Couleur::Noir() : plat::ui::Couleur{0.5, 0.5, 0.5, 1});
}
