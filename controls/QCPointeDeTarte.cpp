/*
 * Computes the geometry of one pie slice from a centre, a radius and two angles in degrees, and
 * paints the slice and its label. The hit test, the path and the middle-direction offset are
 * static and work on the same angles. Filling and labelling both shift by
 * offsetPourExtraireDeLaTarte scaled by monPourcentageExtraction, so the label travels with its
 * slice. The label's text is chosen by kind, then measured, placed and drawn by
 * drawAttributedString.
 */
#include "controls/QCPointeDeTarte.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "controls/SeparateurDecimal.h"
#include "platform/foundation/Paquet.h"
#include "platform/ui/GeometrieTexte.h"

using plat::ui::Chemin;
using plat::ui::Point;
using plat::ui::Rect;
using plat::ui::Taille;

Chemin QCPointeDeTarte::pointeAvecCentre(Point centre, double rayon, double angleDeDepart, double angleDeFin)
{
    Chemin c;
    c.DeplaceVers(centre).Arc(centre, rayon, angleDeDepart, angleDeFin).Ferme();
    return c;
}

bool QCPointeDeTarte::contient(Point p, Point centre, double rayon, double angleDeDepart, double angleDeFin)
{
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    if (dx * dx + dy * dy > rayon * rayon) return false;
    const double span = angleDeFin - angleDeDepart;
    // An empty or reversed span holds no point, not even the centre.
    if (span <= 0) return false;
    if (span >= 360) return true;
    // atan2 answers -180 to 180, so the angle is taken relative to the start and brought into 0 to
    // 360 before it is compared with the span. For a slice from 270 to 360 and a point at -45, the
    // difference is -315; fmod keeps the sign, and adding 360 gives 45, which is within the span
    // of 90.
    double a = std::atan2(dy, dx) * 180 / std::numbers::pi;
    double depuis = std::fmod(a - angleDeDepart, 360.0);
    if (depuis < 0) depuis += 360;
    return depuis <= span;
}

Taille QCPointeDeTarte::offsetPourExtraireDeLaTarte(double angleDeDepart, double angleDeFin, double distance)
{
    if (angleDeDepart == angleDeFin) return {};
    const float milieu = static_cast<float>((angleDeDepart + angleDeFin) / 2);
    const float radians = static_cast<float>(milieu / 180.0 * std::numbers::pi);
    return {std::cos(radians) * distance, std::sin(radians) * distance};
}

void QCPointeDeTarte::drawAvecCentre(plat::ui::ContexteDessin& c, Point centre, double rayon, double angleDeDepart,
                                     double angleDeFin) const
{
    if (!maCouleur) return;
    const double p = monPourcentageExtraction;
    if (p > 0) {
        // An extraction of 0.5 moves the centre 4 units along the middle direction; centre is a
        // copy, so the caller's point stays put.
        const Taille o = offsetPourExtraireDeLaTarte(angleDeDepart, angleDeFin, kDistanceExtraction);
        centre.x += p * o.largeur;
        centre.y += p * o.hauteur;
    }
    c.Remplis(pointeAvecCentre(centre, rayon, angleDeDepart, angleDeFin), *maCouleur);
}

std::string QCPointeDeTarte::textePourcentage(double angleDeDepart, double angleDeFin)
{
    char nombre[64];
    // A full turn is 100 percent, so degrees are divided by 3.6: a span of 45 gives 12.5.
    std::snprintf(nombre, sizeof nombre, "%.1f", (angleDeFin - angleDeDepart) / 3.6);
    std::string texte = nombre;
    const std::string separateur = separateurDecimalUtilisateur();
    if (auto point = texte.find('.'); point != std::string::npos) texte.replace(point, 1, separateur);
    return texte + plat::Paquet::Principal().ChaineLocalisee("espaceInsecable", "\u00a0") + "%";
}

void QCPointeDeTarte::drawEtiquetteAvecCentre(plat::ui::ContexteDessin& c, Point centre, double rayon,
                                              double angleDeDepart, double angleDeFin, const Rect& cadre) const
{
    std::string texte;
    switch (monEtiquette) {
        case QCPointeDeTarteEtiquettePourcentage: texte = textePourcentage(angleDeDepart, angleDeFin); break;
        case QCPointeDeTarteEtiquetteChaine: texte = maChaine; break;
        case QCPointeDeTarteEtiquetteChaineEtPourcentage:
            texte = maChaine + "\n" + textePourcentage(angleDeDepart, angleDeFin);
            break;
        default: return;
    }
    // The small system font, growing by up to 2 points as the slice comes out.
    plat::ui::Police police{"system", 11 + 2.0 * monPourcentageExtraction};
    drawAttributedString(c, texte, police, centre, rayon, angleDeDepart, angleDeFin, cadre);
}

void QCPointeDeTarte::drawAttributedString(plat::ui::ContexteDessin& c, const std::string& texte,
                                           const plat::ui::Police& police, Point centre, double rayon,
                                           double angleDeDepart, double angleDeFin, const Rect& cadre) const
{
    Taille ancre = offsetPourExtraireDeLaTarte(angleDeDepart, angleDeFin, rayon * 0.65);
    const double p = monPourcentageExtraction;
    if (p > 0) {
        const Taille o = offsetPourExtraireDeLaTarte(angleDeDepart, angleDeFin, kDistanceExtraction);
        ancre.largeur += p * o.largeur;
        ancre.hauteur += p * o.hauteur;
    }
    const Taille t = plat::ui::GeometrieTexte::Installee().TailleTexte(texte, police);
    double x = centre.x + ancre.largeur - t.largeur / 2;
    double y = centre.y + ancre.hauteur - t.hauteur / 2;
    const double W = cadre.largeur, H = cadre.hauteur;
    // A text larger than the frame is cut to the frame's size, which keeps W - dw and H - dh from
    // going negative. In a frame 100 wide, a text 30 wide placed at 85 moves back to 70.
    const double dw = std::min(t.largeur, W), dh = std::min(t.hauteur, H);
    x = std::max(0.0, std::min(x, W - dw));
    y = std::max(0.0, std::min(y, H - dh));
    c.Sauve();
    c.MetsOmbre(plat::ui::Ombre{1, -1, 3, plat::ui::Couleur::Noir(1.0 / 3)});
    c.DessineTexte(texte, Rect{x, y, dw, dh}, police, plat::ui::Couleur::Blanc());
    c.Restaure();
}
