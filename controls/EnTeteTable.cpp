/*
 * Paints a header background in layers whose order matters: solid fill, translucent gradient over
 * it, side lines, then the top and bottom strokes.
 */
#include "controls/EnTeteTable.h"

#include <algorithm>

#include "controls/Couleurs.h"
#include "controls/Degrade.h"

using namespace plat::ui;

void DessineBiseauEnTete(ContexteDessin& c, const Rect& cadre, bool surligne, const Vue* vue)
{
    const double y0 = vue ? vue->Cadre().y : cadre.y;
    const double h0 = vue ? vue->Cadre().hauteur : cadre.hauteur;
    // Leaves one point above and below for the strokes: a height of 17 gives a fill 15 high.
    const Rect r{cadre.x, y0 + 1, cadre.largeur, h0 - 2};
    if (r.EstVide()) return;
    Couleur fond{kGrisClair, kGrisClair, kGrisClair, 1};
    Couleur accent = Couleur::Blanc();
    if (surligne) {
        CouleurTSL t = VersTSL(couleurFondListe());
        // The list colour's saturation of about 0.066 becomes 0.52; its brightness then gives way
        // to the plain header's grey.
        t.saturation = std::min(1.0, t.saturation * 8);
        t.luminosite = kGrisClair;
        t.alpha = 1;
        fond = DepuisTSL(t);
        accent = couleurFondListe();
    }
    c.Remplis(Chemin::Rectangle(r), fond);
    c.DessineImage(NomDegradeGris(Taille{r.largeur, r.hauteur}, 3), r, OperationComposition::SourceDessus, 1);
    accent.alpha = 0.667;
    c.Remplis(Chemin::Rectangle(Rect{r.x, r.y, 1, r.hauteur}), accent);
    c.Remplis(Chemin::Rectangle(Rect{r.x + r.largeur - 1, r.y, 1, r.hauteur}), Couleur{0.5, 0.5, 0.5, 0.667});
    Chemin haut;
    // The half point centres the one-point stroke within the topmost point of the header.
    haut.DeplaceVers(Point{r.x, y0 + h0 - 0.5}).LigneVers(Point{r.x + r.largeur, y0 + h0 - 0.5});
    c.Trace(haut, Couleur{0.33, 0.33, 0.33, 1}, 1);
    Chemin bas;
    bas.DeplaceVers(Point{r.x, y0 + 0.5}).LigneVers(Point{r.x + r.largeur, y0 + 0.5});
    c.Trace(bas, Couleur{0.4, 0.4, 0.4, 1}, 1);
}
