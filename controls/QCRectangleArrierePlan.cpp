/*
 * Paints a background box from three colours, a radius, an outline width and three switches that
 * mask some of them. The setters keep the raw values, while the getters apply the switches;
 * drawing takes its radius, width and background colours through those getters. rectangleFinal
 * builds the path on demand and keeps it together with the rectangle it was built for. The radius
 * and width setters and the rounded-corner switch drop that path.
 */
#include "controls/QCRectangleArrierePlan.h"

#include <numbers>

#include "controls/ArchivageCouleur.h"
#include "controls/CheminArrondi.h"
#include "controls/RemplissageDegrade.h"

using plat::ui::Couleur;
using plat::ui::Rect;

QCRectangleArrierePlan::QCRectangleArrierePlan(Rect cadre)
    : Vue(cadre, "boite"),
      maCouleurArrierePlanDebut(Couleur::Blanc(0.25)),
      maCouleurArrierePlanFin(Couleur::Blanc(0.25)),
      maCouleurBordure(Couleur{0.8, 0.8, 0.8, 1})
{}

const std::optional<Couleur>& QCRectangleArrierePlan::couleurArrierePlanFin() const
{
    return monDegradayActivay ? maCouleurArrierePlanFin : maCouleurArrierePlanDebut;
}

double QCRectangleArrierePlan::rayonCoinsArrondis() const
{
    return monRayonCoinsArrondisActivay ? monRayonCoinsArrondis : 0;
}

double QCRectangleArrierePlan::largeurBordure() const
{
    return maBordureActivay ? maLargeurBordure : 0;
}

const plat::ui::Chemin& QCRectangleArrierePlan::rectangleFinal() const
{
    // A stroke is centred on its path, so the path moves in by half the outline width to keep the
    // outline inside the box. With a width of 1, a 100 by 50 box at the origin gives a path at
    // 0.5, 0.5 measuring 99 by 49.
    const double demi = largeurBordure() / 2;
    const Rect& b = Limites();
    const Rect cible{b.x + demi, b.y + demi, b.largeur - 2 * demi, b.hauteur - 2 * demi};
    // Only the rectangle is compared, so a change of radius must reset the path itself. Switching
    // the outline needs no reset: it changes the inset, and with it the rectangle.
    if (monRectangleFinal && monRectangleCache == cible) return *monRectangleFinal;
    monRectangleFinal = bezierPathWithRoundedRect(cible, rayonCoinsArrondis());
    monRectangleCache = cible;
    return *monRectangleFinal;
}

void QCRectangleArrierePlan::setCouleurArrierePlanDebut(std::optional<Couleur> c)
{
    if (c == maCouleurArrierePlanDebut) return;
    maCouleurArrierePlanDebut = c;
    MetsBesoinAffichage();
}

void QCRectangleArrierePlan::setCouleurArrierePlanFin(std::optional<Couleur> c)
{
    if (c == maCouleurArrierePlanFin) return;
    maCouleurArrierePlanFin = c;
    MetsBesoinAffichage();
}

void QCRectangleArrierePlan::setCouleurBordure(std::optional<Couleur> c)
{
    if (c == maCouleurBordure) return;
    maCouleurBordure = c;
    MetsBesoinAffichage();
}

void QCRectangleArrierePlan::setRayonCoinsArrondis(double r)
{
    // The field is a float, so the argument is narrowed before the comparison; a double 0.1 would
    // never equal its stored float and would drop the path each time.
    if (static_cast<float>(r) == monRayonCoinsArrondis) return;
    monRectangleFinal.reset();
    monRayonCoinsArrondis = static_cast<float>(r);
    MetsBesoinAffichage();
}

void QCRectangleArrierePlan::setLargeurBordure(double l)
{
    if (l < 0) l = 0;
    if (static_cast<float>(l) == maLargeurBordure) return;
    monRectangleFinal.reset();
    maLargeurBordure = static_cast<float>(l);
    MetsBesoinAffichage();
}

void QCRectangleArrierePlan::setDegradayActivay(bool oui)
{
    monDegradayActivay = oui;
    MetsBesoinAffichage();
}

void QCRectangleArrierePlan::setBordureActivay(bool oui)
{
    if (!maCouleurBordure) maCouleurBordure = Couleur::Noir();
    maBordureActivay = oui;
    MetsBesoinAffichage();
}

void QCRectangleArrierePlan::setRayonCoinsArrondisActivay(bool oui)
{
    // The path is only dropped here; the next call of rectangleFinal builds it with the new
    // radius.
    if (oui != monRayonCoinsArrondisActivay) monRectangleFinal.reset();
    monRayonCoinsArrondisActivay = oui;
    MetsBesoinAffichage();
}

void QCRectangleArrierePlan::encodeWithCoder(plat::ArchiveCles& a) const
{
    // The getters' effective values are written: with the gradient off the end colour goes out as
    // the start colour, and a switched-off radius or width as 0.
    ecrisCouleur(a, "couleurArrierePlanDebut", couleurArrierePlanDebut());
    ecrisCouleur(a, "couleurArrierePlanFin", couleurArrierePlanFin());
    ecrisCouleur(a, "couleurBordure", couleurBordure());
    a.EcrisReel32("rayonCoinsArrondis", rayonCoinsArrondis());
    a.EcrisReel32("largeurBordure", largeurBordure());
    a.EcrisBooleen("degradayActivay", degradayActivay());
    a.EcrisBooleen("bordureActivay", bordureActivay());
    a.EcrisBooleen("rayonCoinsArrondisActivay", rayonCoinsArrondisActivay());
}

void QCRectangleArrierePlan::initWithCoder(const plat::ArchiveCles& a)
{
    setCouleurArrierePlanDebut(lisCouleur(a, "couleurArrierePlanDebut"));
    setCouleurArrierePlanFin(lisCouleur(a, "couleurArrierePlanFin"));
    setCouleurBordure(lisCouleur(a, "couleurBordure"));
    setRayonCoinsArrondis(a.LisReel32("rayonCoinsArrondis").value_or(0));
    setLargeurBordure(a.LisReel32("largeurBordure").value_or(0));
    setDegradayActivay(a.LisBooleen("degradayActivay").value_or(false));
    // Runs after the outline colour is read, so a colour that came back as none becomes black
    // here, even when the outline is off.
    setBordureActivay(a.LisBooleen("bordureActivay").value_or(false));
    setRayonCoinsArrondisActivay(a.LisBooleen("rayonCoinsArrondisActivay").value_or(false));
}

void QCRectangleArrierePlan::Dessine(plat::ui::ContexteDessin& c, const Rect&)
{
    // This call must come first, because it also brings monRectangleCache up to date, and the
    // gradient below is laid over that rectangle.
    const plat::ui::Chemin& chemin = rectangleFinal();
    const double epaisseur = largeurBordure();
    const auto& debut = couleurArrierePlanDebut();
    const auto& fin = couleurArrierePlanFin();
    // Without a start colour the box paints no background.
    if (debut && fin && *debut != *fin) {
        remplisDegradeLineaire(c, chemin, monRectangleCache, *debut, *fin, std::numbers::pi / 2);
    } else if (debut) {
        c.Remplis(chemin, *debut);
    }
    if (maBordureActivay && epaisseur > 0 && maCouleurBordure) c.Trace(chemin, *maCouleurBordure, epaisseur);
}
