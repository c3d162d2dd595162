/*
 * Draws a table cell by cell over its own selection bar and moves the selection with the arrow
 * keys, going round at both ends. The delegate, if there is one, can refuse rows during that move
 * and can alter or take over each cell just before it is drawn.
 */
#include "app/shell/DSelectionTableView.h"

#include "app/shell/SelectionDessinee.h"
#include "platform/ui/DessinTexteAttribue.h"

using namespace plat::ui;

DSelectionTableView::DSelectionTableView(Rect cadre) : VueTable(cadre)
{
    MetsInversee(true);
}

void DSelectionTableView::highlightSelectionInClipRect(ContexteDessin& c, const Rect&) const
{
    SelectionDessinee::DessineBarre(c, *this);
}

void DSelectionTableView::_drawDropHighlightOnRow(ContexteDessin& c, long ligne) const
{
    SelectionDessinee::DessineContourDepot(c, RectDeLigne(ligne), maCouleurDragOver_);
}

void DSelectionTableView::ajusteCellule(CelluleTable& cellule, const ColonneTable*, long ligne) const
{
    // The default shadow colour: black at a third.
    SelectionDessinee::AjusteCellule(cellule, ligne, *this, Couleur::Noir(1.0 / 3));
}

bool DSelectionTableView::ToucheEnfoncee(const EvenementClavier& e)
{
    if (e.AUnModificateur() || !e.EstFlecheHautOuBas()) return VueTable::ToucheEnfoncee(e);
    const long n = NombreLignes();
    // An empty table still consumes the arrow.
    if (n == 0) return true;
    // With nothing selected the start is -1, so down goes to row 0, while up reaches -2 and wraps
    // to the last row.
    const long depart = LignesChoisies().empty() ? -1 : LigneChoisie();
    const long pas = e.caracteres == kToucheHaut ? -1 : 1;
    long r = depart;
    // At most one full turn: with every row refused and nothing selected,
    // nothing is selected.
    for (long tour = 0; tour <= n; ++tour) {
        r += pas;
        if (r < 0)
            r = n - 1;
        else if (r >= n)
            r = 0;
        // Without a delegate the first step is taken. Coming back to the starting row means that
        // the others were refused, and that row is selected again.
        if (delegue_ == nullptr || r == depart) break;
        auto accepte = delegue_->tableViewShouldSelectRow(*this, r);
        // No answer counts as acceptance.
        if (!accepte || *accepte) break;
        if (tour == n) return true;
    }
    if (r == depart && depart < 0) return true;
    SelectionneLigne(r);
    return true;
}

std::vector<double> DSelectionTableView::LargeursColonnes() const
{
    return largeurs_.empty() ? VueTable::LargeursColonnes() : largeurs_;
}

void DSelectionTableView::Dessine(ContexteDessin& c, const Rect& rect)
{
    highlightSelectionInClipRect(c, rect);
    const std::vector<double> largeurs = LargeursColonnes();
    const double haut = Limites().y;
    for (long l = 0; l < NombreLignes(); ++l) {
        const Rect ligne = RectDeLigne(l);
        // Rows that merely touch the area are skipped: with bounds at 0, a row from 20 to 30 is
        // not drawn for an area that starts at 30.
        if (haut + ligne.y + ligne.hauteur <= rect.y || haut + ligne.y >= rect.y + rect.hauteur) continue;
        double x = ligne.x;
        for (size_t k = 0; k < largeurs.size(); ++k) {
            const Rect r{x, ligne.y, largeurs[k], ligne.hauteur};
            // Moves on before the cell is drawn, so a cell left empty still keeps its column's
            // width.
            x += largeurs[k];
            CelluleTable cellule;
            cellule.valeur = TexteAttribue(TexteCellule(l, static_cast<int>(k)));
            if (delegue_ != nullptr) delegue_->tableViewWillDisplayCell(*this, cellule, static_cast<int>(k), l);
            // A drawing set by the delegate replaces the text, even if the cell has a value.
            if (cellule.dessin)
                cellule.dessin(c, r);
            else if (cellule.valeur.Longueur() > 0)
                DessineTexteAttribue(c, cellule.valeur, r);
        }
    }
}
