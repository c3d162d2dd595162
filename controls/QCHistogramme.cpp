/*
 * Draws stacked horizontal bars above a graduated scale. The data is one flat list, bar after bar,
 * with one value per section colour; an incomplete last bar is ignored. Dessine totals the bars,
 * picks the scale, then draws graduations, bars and axes from the same axis length. It also
 * records the row count, which barAtPoint needs to turn a click into a bar index.
 */
#include "controls/QCHistogramme.h"

#include <algorithm>
#include <cmath>

#include "controls/RemplissageDegrade.h"
#include "platform/ui/GeometrieTexte.h"

using plat::ui::Chemin;
using plat::ui::Couleur;
using plat::ui::Point;
using plat::ui::Rect;

namespace {

// Narrowing to float first absorbs tiny double errors: 20.000000001 gives 20, not 21.
std::int64_t PlafondSimple(double v)
{
    return static_cast<std::int64_t>(std::ceil(static_cast<float>(v)));
}

}  // namespace

QCHistogramme::QCHistogramme(Rect cadre) : Vue(cadre, "histogramme")
{
    MetsInversee(true);
    setCouleurs({Couleur{0.18, 0.345, 0.545, 1}});
}

void QCHistogramme::setDonnees(std::vector<double> d)
{
    mesDonnees = std::move(d);
    MetsBesoinAffichage();
}

void QCHistogramme::setCouleurs(std::vector<CouleurSection> c)
{
    mesCouleurs = std::move(c);
    // One colour per section keeps mesCouleurs[j] in range when the bars are drawn.
    monNombreSections = static_cast<std::int64_t>(mesCouleurs.size());
    MetsBesoinAffichage();
}

void QCHistogramme::setCouleurBordureDesBandes(std::optional<Couleur> c)
{
    maCouleurBordureDesBandes = c;
    MetsBesoinAffichage();
}

void QCHistogramme::setCouleurDesAxes(Couleur c)
{
    maCouleurDesAxes = c;
    MetsBesoinAffichage();
}

void QCHistogramme::setOmbrage(std::optional<plat::ui::Ombre> o)
{
    monOmbrage = o;
    MetsBesoinAffichage();
}

void QCHistogramme::setEtiquettesAbsolues(bool oui)
{
    mesEtiquettesAbsolues = oui;
    MetsBesoinAffichage();
}

void QCHistogramme::setLargeurBandes(double l)
{
    maLargeurBandes = l;
    MetsBesoinAffichage();
}

void QCHistogramme::setEspacementBandes(double e)
{
    monEspacementBandes = e;
    MetsBesoinAffichage();
}

// A row takes half the spacing above and below its bar. With the defaults, rows start at 2.5 and
// are 17 high, so y = 20 gives 17.5 / 17, bar 1. Points above the first row give 0, points below
// the last row the last bar.
std::int64_t QCHistogramme::barAtPoint(Point p) const
{
    const float y = static_cast<float>(p.y);
    const float debut = static_cast<float>(5 - monEspacementBandes / 2);
    const float pas = static_cast<float>(maLargeurBandes + monEspacementBandes);
    auto index = static_cast<std::int64_t>(std::floor(std::max(0.0f, y - debut) / pas));
    return std::min(index, monNombreBandes - 1);
}

double QCHistogramme::largeurEtiquette(std::int64_t nombre) const
{
    return plat::ui::GeometrieTexte::Installee()
        .TailleTexte(std::to_string(nombre), mesAttributsEtiquette.police)
        .largeur;
}

bool QCHistogramme::SourisEnfoncee(Point)
{
    return true;
}

bool QCHistogramme::SourisRelachee(Point p)
{
    if (!monAction) return true;
    // Set before the call so that the action can read it through clickedBar(); with no action the
    // previous value stays.
    maBandeCliquee = barAtPoint(p);
    monAction(*this);
    return true;
}

void QCHistogramme::Dessine(plat::ui::ContexteDessin& c, const Rect& rect)
{
    const std::int64_t S = monNombreSections;
    const std::int64_t N = S > 0 ? static_cast<std::int64_t>(mesDonnees.size()) / S : 0;
    double M = 0, somme = 0;
    for (std::int64_t i = 0; i < N; ++i) {
        double t = 0;
        for (std::int64_t j = 0; j < S; ++j) t += mesDonnees[static_cast<std::size_t>(i * S + j)];
        M = std::max(M, t);
        somme += t;
    }
    // A chart of negative bars only has nothing to scale: it is laid out as
    // an empty one rather than divided by zero.
    if (somme == 0 || M == 0) {
        M = 1;
        somme = 1;
    }
    monNombreBandes = N > 0 ? N : 5;
    const double A = rect.largeur - 2.5;
    if (A < 0) return;
    const double u = mesEtiquettesAbsolues ? M : M / somme * 100;
    // A percent scale ends on a multiple of 5: 42 gives 9 * 5 = 45.
    std::int64_t haut = mesEtiquettesAbsolues ? PlafondSimple(u) : PlafondSimple(u / 5) * 5;
    double L = largeurEtiquette(haut);
    // Half a label stays free on the right, as the last label is centred on the axis end.
    double U = std::max(0.0, A - L / 2);
    std::int64_t k = std::min<std::int64_t>(haut, static_cast<std::int64_t>(std::floor(U / (L + 10))));
    if (k > 12) k = 12;
    if (k >= 1) {
        // Takes the largest divisor of haut above k / 2: for 50 and k = 12 that is 10, a step of
        // 5. 47 has none, so k stays 12, the step is ceil(3.92) = 4, haut becomes 48 and k is 48 /
        // 4 = 12.
        for (std::int64_t d = k; d > k / 2; --d) {
            if (haut % d == 0) {
                k = d;
                break;
            }
        }
        const std::int64_t pas = PlafondSimple(u / static_cast<double>(k));
        haut = pas * PlafondSimple(u / static_cast<double>(pas));
        L = largeurEtiquette(haut);
        U = std::max(0.0, A - L / 2);
        k = haut / pas;
    }
    // Five bars at the defaults give 60 + 20 + 10 = 90, with 5 points of margin above the first
    // bar and below the last.
    const double Y = static_cast<double>(monNombreBandes) * maLargeurBandes +
                     static_cast<double>(monNombreBandes - 1) * monEspacementBandes + 10;
    drawGraduations(c, k, haut, U, Y);
    // When the scale was rounded up, the longest bar stops short of the axis end, at 47 / 48 of it
    // in the example above.
    drawBandesAvecTotalMax(c, M, u / static_cast<double>(haut) * U);
    drawAxesAvecLargeur(c, U, Y);
}

void QCHistogramme::drawGraduations(plat::ui::ContexteDessin& c, std::int64_t nombre, std::int64_t maximum,
                                    double largeur, double positionY) const
{
    for (std::int64_t i = 1; i <= nombre; ++i) {
        const double x = 0.5 + static_cast<double>(i) / static_cast<double>(nombre) * largeur;
        Chemin trait;
        trait.DeplaceVers({x, positionY + 0.5}).LigneVers({x, positionY + 4.5});
        c.Trace(trait, maCouleurDesAxes);
        const auto valeur = static_cast<long>(std::round(
            static_cast<float>(static_cast<double>(maximum) * static_cast<double>(i) / static_cast<double>(nombre))));
        const std::string texte = std::to_string(valeur);
        const auto t = plat::ui::GeometrieTexte::Installee().TailleTexte(texte, mesAttributsEtiquette.police);
        c.DessineTexte(texte, Rect{x - t.largeur / 2, positionY + 6.5, t.largeur, t.hauteur},
                       mesAttributsEtiquette.police, mesAttributsEtiquette.couleur);
    }
}

void QCHistogramme::drawBandesAvecTotalMax(plat::ui::ContexteDessin& c, double totalMax, double largeur) const
{
    const std::int64_t S = monNombreSections;
    const std::int64_t N = S > 0 ? static_cast<std::int64_t>(mesDonnees.size()) / S : 0;
    for (std::int64_t i = 0; i < N; ++i) {
        double T = 0;
        for (std::int64_t j = 0; j < S; ++j) T += mesDonnees[static_cast<std::size_t>(i * S + j)];
        if (!(T > 0)) continue;
        double longueur = T / totalMax * largeur;
        double etirement = 1;
        // A bar under 2 points is widened to 2 and its sections by the same factor: at 0.5 the
        // factor is 4, so sections of 0.3 and 0.2 become 1.2 and 0.8.
        if (longueur < 2) {
            etirement = 2 / longueur;
            longueur = 2;
        }
        const double haut = 5 + static_cast<double>(i) * (maLargeurBandes + monEspacementBandes);
        // One white rectangle casts the shadow for the whole bar. It is drawn first so that the
        // sections cover it, and the restore keeps the shadow off them.
        if (monOmbrage) {
            c.Sauve();
            c.MetsOmbre(*monOmbrage);
            c.Remplis(Chemin::Rectangle(Rect{0.5, haut + 0.5, longueur - 1, maLargeurBandes - 1}), Couleur::Blanc());
            c.Restaure();
        }
        double x = 0;
        for (std::int64_t j = 0; j < S; ++j) {
            const double v = mesDonnees[static_cast<std::size_t>(i * S + j)];
            if (!(v > 0)) continue;
            const double w = v / totalMax * largeur * etirement;
            const Rect r{x, haut, w, maLargeurBandes};
            const CouleurSection& couleur = mesCouleurs[static_cast<std::size_t>(j)];
            // A list without exactly two colours leaves the section unfilled, but its border is
            // still drawn and it keeps its place.
            if (const auto* deux = std::get_if<std::vector<Couleur>>(&couleur); deux != nullptr && deux->size() == 2) {
                remplisDegradeLineaire(c, Chemin::Rectangle(r), r, (*deux)[0], (*deux)[1], 0);
            } else if (const auto* une = std::get_if<Couleur>(&couleur)) {
                c.Remplis(Chemin::Rectangle(r), *une);
            }
            if (maCouleurBordureDesBandes) {
                c.Trace(Chemin::Rectangle(Rect{r.x, r.y + 0.5, r.largeur, r.hauteur - 1}), *maCouleurBordureDesBandes);
            }
            x += w;
        }
    }
}

void QCHistogramme::drawAxesAvecLargeur(plat::ui::ContexteDessin& c, double largeur, double hauteur) const
{
    Chemin vertical;
    vertical.DeplaceVers({0.5, 0}).LigneVers({0.5, hauteur});
    c.Trace(vertical, maCouleurDesAxes);
    Chemin horizontal;
    horizontal.DeplaceVers({0.5, hauteur + 0.5}).LigneVers({largeur + 0.5, hauteur + 0.5});
    c.Trace(horizontal, maCouleurDesAxes);
}
