/*
 * Adds to the base table a context click that settles the selection before choosing a menu, and a
 * second drawing pass that puts a state image over each row. Both rely on the delegate or callback
 * set by the owner and do without it when there is none.
 */
#include "dictionaries/personal/window/ListeMotPersoToolTipTableView.h"

#include "platform/ui/ContexteDessin.h"

using plat::ui::Menu;
using plat::ui::Point;
using plat::ui::Rect;

ListeMotPersoToolTipTableView::ListeMotPersoToolTipTableView(Rect cadre) : TexoTableView(cadre) {}

// Looked up at each call by identifier, so the column may stand anywhere; -1 when the table has
// none.
int ListeMotPersoToolTipTableView::ColonneEtat() const
{
    for (std::size_t i = 0; i < colonnes().size(); ++i)
        if (colonnes()[i].identifiant == kColonneEtat) return static_cast<int>(i);
    return -1;
}

Menu* ListeMotPersoToolTipTableView::menuForEvent(Point p)
{
    const long ligne = LigneEnPoint(p);
    // 1.
    if (ligne < 0 || ligne >= NombreLignes()) {
        DeselectionneTout();
        return menu();
    }
    // 2.
    if (LignesChoisies().count(ligne) == 0) {
        // No delegate, or a delegate without an answer, lets the row be selected; only an explicit
        // false prevents it.
        const std::optional<bool> permis =
            delegate() != nullptr ? delegate()->tableViewShouldSelectRow(*this, ligne) : std::nullopt;
        if (!permis.has_value() || *permis) SelectionneLigne(ligne);
    }
    // 3.
    const long colonne = colonneEnX(p.x);
    if (delegate() != nullptr) {
        const ColonneTable* c =
            colonne >= 0 && colonne < static_cast<long>(colonnes().size()) ? &colonnes()[colonne] : nullptr;
        // An answer holding a null menu is still an answer: it is returned and the table's own
        // menu is not used.
        if (std::optional<Menu*> m = delegate()->tableViewMenuForTableColumn(*this, c, ligne)) return *m;
    }
    return menu();
}

void ListeMotPersoToolTipTableView::Dessine(plat::ui::ContexteDessin& c, const Rect& rect)
{
    TexoTableView::Dessine(c, rect);
    const int etat = ColonneEtat();
    if (etat < 0 || !monImageDeLigne) return;
    const std::vector<double> largeurs = LargeursColonnes();
    double x = 0;
    for (int i = 0; i < etat && i < static_cast<int>(largeurs.size()); ++i) x += largeurs[static_cast<std::size_t>(i)];
    const double largeur = etat < static_cast<int>(largeurs.size()) ? largeurs[static_cast<std::size_t>(etat)] : 0;
    for (long l = 0; l < NombreLignes(); ++l) {
        const std::string nom = monImageDeLigne(l);
        if (nom.empty()) continue;
        const Rect r = RectDeLigne(l);
        // At most 14 points, centred: in a column 30 wide the image starts 8 points in.
        const double cote = std::min(r.hauteur - 2, 14.0);
        c.DessineImage(nom, Rect{x + (largeur - cote) / 2, r.y + (r.hauteur - cote) / 2, cote, cote});
    }
}
