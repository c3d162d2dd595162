#include "controls/QCGradientBackground.h"

#include <numbers>

#include "controls/ArchivageCouleur.h"
#include "controls/RemplissageDegrade.h"

using plat::ui::Couleur;

void QCGradientBackground::encodeWithCoder(plat::ArchiveCles& a) const
{
    ecrisCouleur(a, "couleurDebut", maCouleurDebut);
    ecrisCouleur(a, "couleurFin", maCouleurFin);
}

void QCGradientBackground::initWithCoder(const plat::ArchiveCles& a)
{
    setCouleurDebut(lisCouleur(a, "couleurDebut"));
    setCouleurFin(lisCouleur(a, "couleurFin"));
}

void QCGradientBackground::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect)
{
    Couleur debut = Couleur::Blanc(), fin = Couleur::Noir();
    if (maCouleurDebut) {
        debut = *maCouleurDebut;
        fin = maCouleurFin.value_or(debut);
    }
    remplisDegradeLineaire(c, plat::ui::Chemin::Rectangle(rect), rect, debut, fin, std::numbers::pi / 2);
}
