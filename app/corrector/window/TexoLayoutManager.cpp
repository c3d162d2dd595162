#include "app/corrector/window/TexoLayoutManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/TexoCorrTextView.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/TransformationAffine.h"

namespace {

using plat::ui::Chemin;
using plat::ui::Point;
using plat::ui::Rect;

}  // namespace

std::optional<plat::ui::Couleur> TexoLayoutManager::LisCouleur(const std::string& valeur)
{
    double v[4] = {0, 0, 0, 1};
    const char* p = valeur.c_str();
    for (int i = 0; i < 4; ++i) {
        char* fin = nullptr;
        v[i] = std::strtod(p, &fin);
        if (fin == p) return std::nullopt;
        p = fin;
        if (i < 3) {
            if (*p != ',') return std::nullopt;
            ++p;
        }
    }
    if (*p != '\0') return std::nullopt;
    return plat::ui::Couleur{v[0] / 65535.0, v[1] / 65535.0, v[2] / 65535.0, v[3]};
}

TexoLayoutManager::AttributsSouligne TexoLayoutManager::LisAttributs(const plat::ui::StockageTexte& stockage,
                                                                     long octet)
{
    AttributsSouligne a;
    bool style = false, couleur = false, special = false;
    for (const plat::ui::AttributTemporaire& t : stockage.AttributsTemporaires()) {
        if (t.debut > octet) break;
        if (t.debut + t.longueur <= octet) continue;
        if (!style && t.cle == FenCorrecteurCocoa::kAttributSoulignement) {
            a.style = std::atoi(t.valeur.c_str());
            style = true;
        } else if (!couleur && t.cle == FenCorrecteurCocoa::kAttributCouleurSoulignement) {
            a.couleur = LisCouleur(t.valeur);
            couleur = true;
        } else if (!special && t.cle == FenCorrecteurCocoa::kAttributStyleSouligne) {
            a.special = std::atoi(t.valeur.c_str());
            special = true;
        }
    }
    return a;
}

Rect TexoLayoutManager::Integral(const Rect& r)
{
    if (r.EstVide()) return Rect{};
    const double x0 = std::floor(r.x), y0 = std::floor(r.y);
    const double x1 = std::ceil(r.x + r.largeur), y1 = std::ceil(r.y + r.hauteur);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

void TexoLayoutManager::DessineSouligne(plat::ui::ContexteDessin& c, const AttributsSouligne& a, Rect r, int type,
                                        double b, Point o, double hauteurLigne)
{
    if (!a.couleur.has_value()) return;
    r = Integral(r);
    const double x = r.x, y = r.y, w = r.largeur, h = r.hauteur;
    // A 25th of the line's height in whole pixels, never less than one:
    // antialiasing would draw a line of a fraction of a pixel over whole
    // rows in a pale tint of its colour. A thick line is twice that.
    double t = std::max(1.0, std::round(h / 25));
    if ((type & kStyleEpais) != 0) t *= 2;
    double d = b * 0.75;
    if (d < 2) d = b;
    const double m = d * 0.4;
    const bool vertical = a.EstVertical();
    double debut = x, fin = x + w, decalage = std::floor(-(d + t) / 2) + t / 2;
    if (vertical) {
        fin = y + h;
        debut = fin - (hauteurLigne > 0 ? hauteurLigne : h);
        decalage = 0;
    }

    c.Sauve();
    c.Translate(o.x, o.y);
    c.Decoupe(Chemin::Rectangle(r));
    // The path in the line's own frame: along the line from `debut` to
    // `fin`, across it at `decalage`.
    Chemin chemin;
    if (a.special != 0) {
        const double amplitude = 1.3 * m, periode = 2.4 * amplitude;
        if (periode > 0) {
            chemin.DeplaceVers({debut, decalage});
            for (double p = debut; p < fin; p += periode) {
                chemin.CourbeVers({p + periode / 4, decalage - amplitude}, {p + periode / 2, decalage});
                chemin.CourbeVers({p + 3 * periode / 4, decalage + amplitude}, {p + periode, decalage});
            }
        } else {
            // No depth to wave in: a straight line.
            chemin.DeplaceVers({debut, decalage}).LigneVers({fin, decalage});
        }
    } else if ((a.style & kMotifPointille) != 0) {
        const double trait = std::rint(2 * t), blanc = std::rint(t);
        if (trait + blanc > 0) {
            for (double p = debut; p < fin; p += trait + blanc)
                chemin.DeplaceVers({p, decalage}).LigneVers({p + trait, decalage});
        } else {
            chemin.DeplaceVers({debut, decalage}).LigneVers({fin, decalage});
        }
    } else {
        chemin.DeplaceVers({debut, decalage}).LigneVers({fin, decalage});
    }
    if (vertical) {
        // The line's direction runs down the page.
        c.Translate(x + 1.5 * m, 0);
        plat::ui::TransformationAffine quart;
        quart.a = 0;
        quart.b = 1;
        quart.c = -1;
        quart.d = 0;
        chemin = quart.Applique(chemin);
    } else {
        c.Translate(0, y + h);
    }
    c.Trace(chemin, *a.couleur, t);
    c.Restaure();
}

void TexoLayoutManager::DessineSoulignes(plat::ui::ContexteDessin& c, const TexoCorrTextView& vue,
                                         const Rect& rect) const
{
    const plat::ui::StockageTexte& stockage = vue.Stockage();
    const plat::ui::Taille marge = vue.Marge();
    const Point origine{marge.largeur, marge.hauteur};
    const plat::ui::GeometrieTexte& geometrie = plat::ui::GeometrieTexte::Installee();
    const double hauteurLigne = geometrie.HauteurLigne(vue.Police());
    // The baseline's offset from the line's bottom: the underline lies in
    // the descent, below the letters.
    const double base = hauteurLigne - geometrie.LigneDeBase(vue.Police());
    // The part of the container to draw.
    const Rect zone{rect.x - origine.x, rect.y - origine.y, rect.largeur, rect.hauteur};
    vue.PrepareGeometrie();
    const auto& attributs = stockage.AttributsTemporaires();
    // The list is in order of start: an underline's own attributes, set
    // over its run, are next to it.
    for (std::size_t i = 0; i < attributs.size(); ++i) {
        const plat::ui::AttributTemporaire& t = attributs[i];
        if (t.cle != FenCorrecteurCocoa::kAttributSoulignement) continue;
        // In order of start: past the zone's bottom, every later one is too.
        const int place = vue.PlaceDansZone(t.debut, t.longueur, zone.y, zone.y + zone.hauteur);
        if (place > 0) break;
        if (place < 0) continue;
        AttributsSouligne a;
        a.style = std::atoi(t.valeur.c_str());
        bool couleur = false;
        std::size_t premier = i;
        while (premier > 0 && attributs[premier - 1].debut == t.debut) --premier;
        for (std::size_t j = premier; j < attributs.size() && attributs[j].debut == t.debut; ++j) {
            const plat::ui::AttributTemporaire& v = attributs[j];
            if (v.longueur != t.longueur) continue;
            if (v.cle == FenCorrecteurCocoa::kAttributCouleurSoulignement) {
                a.couleur = LisCouleur(v.valeur);
                couleur = true;
            } else if (v.cle == FenCorrecteurCocoa::kAttributStyleSouligne) {
                a.special = std::atoi(v.valeur.c_str());
            }
        }
        if (!couleur) a = LisAttributs(stockage, t.debut);
        // One range a line: the part of the run on it.
        for (const Rect& r : vue.RectanglesLignesPrepares(t.debut, t.longueur)) {
            if (r.y + r.hauteur <= zone.y || r.y >= zone.y + zone.hauteur) continue;
            DessineSouligne(c, a, r, a.style, base, origine, hauteurLigne);
        }
    }
}
