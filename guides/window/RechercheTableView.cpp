/*
 * Lays out and draws the three columns of the results table. LargeursColonnes is the one source of
 * widths: RectCellule adds them up to place a cell, and Dessine goes through RectCellule for every
 * cell it paints. Drawing is handed to the installed function when there is one.
 */
#include "guides/window/RechercheTableView.h"

#include <algorithm>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/VueDefilement.h"

void RechercheTableView::highlightSelectionInClipRect(plat::ui::ContexteDessin&, const plat::ui::Rect&) const {}

std::optional<plat::ui::Couleur> RechercheTableView::_highlightColorForCell(CelluleTable& cellule) const
{
    cellule.aUnStyleDeFond = true;
    cellule.styleFond = CelluleTable::StyleFond::Normal;
    return std::nullopt;
}

std::string RechercheTableView::Curseur(plat::ui::Point p) const
{
    const plat::ui::Rect visible = plat::ui::VueDefilement::RectVisibleDe(*this);
    // The right and bottom edges are outside, so a point there gets the base table's cursor.
    const bool dedans =
        p.x >= visible.x && p.x < visible.x + visible.largeur && p.y >= visible.y && p.y < visible.y + visible.hauteur;
    return dedans ? kCurseurMain : VueTable::Curseur(p);
}

std::vector<double> RechercheTableView::LargeursColonnes() const
{
    const double largeur = Limites().largeur;
    // At a width of 600 the columns are 130, 390 and 80. At 150 the middle would be -60 and is
    // held at 1, so the columns then run past the bounds.
    return {kLargeurGuide, std::max(1.0, largeur - kLargeurGuide - kLargeurPertinence), kLargeurPertinence};
}

plat::ui::Rect RechercheTableView::RectCellule(long ligne, int colonne) const
{
    const std::vector<double> largeurs = LargeursColonnes();
    if (colonne < 0 || colonne >= static_cast<int>(largeurs.size()) || ligne < 0 || ligne >= NombreLignes()) return {};
    const plat::ui::Rect lim = Limites();
    const plat::ui::Rect rl = RectDeLigne(ligne);
    double x = lim.x;
    for (int i = 0; i < colonne; ++i) x += largeurs[static_cast<size_t>(i)];
    // The row's rectangle counts from the top of the bounds, hence the added lim.y.
    return {x, lim.y + rl.y, largeurs[static_cast<size_t>(colonne)], rl.hauteur};
}

void RechercheTableView::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect)
{
    highlightSelectionInClipRect(c, rect);
    const plat::ui::Police police;
    const int nbColonnes = static_cast<int>(LargeursColonnes().size());
    for (long l = 0; l < NombreLignes(); ++l) {
        const plat::ui::Rect rl = RectCellule(l, 0);
        // Skips rows outside the area to redraw. A row that only touches its edge is skipped too:
        // one from 20 to 40 is not drawn for an area starting at 40.
        if (rl.y + rl.hauteur <= rect.y || rl.y >= rect.y + rect.hauteur) continue;
        for (int colonne = 0; colonne < nbColonnes; ++colonne) {
            const plat::ui::Rect r = RectCellule(l, colonne);
            if (dessinCellule_)
                dessinCellule_(c, l, colonne, r);
            else
                c.DessineTexte(TexteCellule(l, colonne), r, police, plat::ui::Couleur::Noir());
        }
    }
}
