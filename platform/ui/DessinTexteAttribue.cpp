/*
 * Measures and draws an attributed text with one walk shared by both, so that they break lines at
 * the same places. The walk cuts each run at its newlines and carries the pen's x, the top y of
 * the line and the line's height from run to run. Measuring listens only to the line ends, drawing
 * only to the pieces. Nothing wraps: a line ends at a newline or at the end of the text.
 */
#include "platform/ui/DessinTexteAttribue.h"

#include <algorithm>
#include <functional>
#include <string>

#include "platform/ui/GeometrieTexte.h"

namespace plat::ui {

namespace {

// Calls `morceau` for each piece of a run on a line (x from the line's
// start, its width and height) and `finLigne` with each line's height.
void Parcours(const TexteAttribue& texte,
              const std::function<void(const std::string&, const Police&, const Couleur&, double x, double largeur,
                                       double ligneY)>& morceau,
              const std::function<void(double largeur, double hauteur)>& finLigne)
{
    const GeometrieTexte& g = GeometrieTexte::Installee();
    const std::string& s = texte.Texte();
    double x = 0, y = 0, hauteur = 0;
    Police defaut;
    for (const PlageAttributs& p : texte.Plages()) {
        const Police police = p.Attributs().police.value_or(defaut);
        const Couleur couleur = p.Attributs().premierPlan.value_or(Couleur::Noir());
        long debut = p.debut, fin = p.debut + p.longueur;
        // The bound is inclusive so that a run ending in a newline gets one more, empty pass. For
        // "ab\n" (0 to 3) the newline at 2 ends a line, then debut = 3 = fin sets the height of
        // the line that follows.
        while (debut <= fin) {
            size_t nl = s.find('\n', static_cast<size_t>(debut));
            long bout = nl == std::string::npos || static_cast<long>(nl) >= fin ? fin : static_cast<long>(nl);
            std::string piece = s.substr(static_cast<size_t>(debut), static_cast<size_t>(bout - debut));
            // Raised before the test for an empty piece, so a blank line is as high as its run's
            // font.
            hauteur = std::max(hauteur, g.HauteurLigne(police));
            if (!piece.empty()) {
                double largeur = g.TailleTexte(piece, police).largeur;
                if (morceau) morceau(piece, police, couleur, x, largeur, y);
                x += largeur;
            }
            if (bout == fin) break;
            if (finLigne) finLigne(x, hauteur);
            y += hauteur;
            x = 0;
            hauteur = 0;
            debut = bout + 1;
        }
    }
    // An empty text without a run has no line at all, hence a zero size.
    if (hauteur == 0 && texte.Longueur() == 0) return;
    if (hauteur == 0) hauteur = g.HauteurLigne(defaut);
    if (finLigne) finLigne(x, hauteur);
}

}  // namespace

Taille TailleTexteAttribue(const TexteAttribue& texte)
{
    Taille t;
    Parcours(texte, nullptr, [&](double largeur, double hauteur) {
        t.largeur = std::max(t.largeur, largeur);
        t.hauteur += hauteur;
    });
    return t;
}

void DessineTexteAttribue(ContexteDessin& c, const TexteAttribue& texte, const Rect& r)
{
    const GeometrieTexte& g = GeometrieTexte::Installee();
    Parcours(
        texte,
        [&](const std::string& piece, const Police& police, const Couleur& couleur, double x, double largeur,
            double y) {
            c.DessineTexte(piece, Rect{r.x + x, r.y + y, largeur, g.HauteurLigne(police)}, police, couleur);
        },
        nullptr);
}

}  // namespace plat::ui
