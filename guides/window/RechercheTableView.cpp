#include "guides/window/RechercheTableView.h"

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
    const bool dedans =
        p.x >= visible.x && p.x < visible.x + visible.largeur && p.y >= visible.y && p.y < visible.y + visible.hauteur;
    return dedans ? kCurseurMain : VueTable::Curseur(p);
}

void RechercheTableView::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect)
{
    highlightSelectionInClipRect(c, rect);
    const plat::ui::Police police;
    const plat::ui::Rect lim = Limites();
    for (long l = 0; l < NombreLignes(); ++l) {
        const plat::ui::Rect rl = RectDeLigne(l);
        const plat::ui::Rect r{lim.x, lim.y + rl.y, lim.largeur, rl.hauteur};
        if (r.y + r.hauteur <= rect.y || r.y >= rect.y + rect.hauteur) continue;
        c.DessineTexte(TexteCellule(l, 0), r, police, plat::ui::Couleur::Noir());
    }
}
