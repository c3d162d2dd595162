/*
 * Adds delegate and data source hooks to the tree view and draws the selection through
 * SelectionDessinee. Keys and disclosure triangles are offered to the delegate first, and the base
 * class takes over when it gives no answer. Both pointers are optional and not owned.
 */
#include "app/shell/DSelectionOutlineView.h"

#include "app/shell/SelectionDessinee.h"
#include "platform/ui/Glisser.h"

using namespace plat::ui;

void DSelectionOutlineView::highlightSelectionInClipRect(ContexteDessin& c, const Rect&) const
{
    SelectionDessinee::DessineBarre(c, *this);
}

void DSelectionOutlineView::_drawDropHighlightOnRow(ContexteDessin& c, long ligne) const
{
    SelectionDessinee::DessineContourDepot(c, RectDeLigne(ligne), maCouleurDragOver_);
}

void DSelectionOutlineView::ajusteCellule(CelluleTable& cellule, const ColonneTable*, long ligne) const
{
    // The grey shadow colour.
    SelectionDessinee::AjusteCellule(cellule, ligne, *this, Couleur{0.5, 0.5, 0.5, 1});
}

bool DSelectionOutlineView::ToucheEnfoncee(const EvenementClavier& e)
{
    if (delegue_ != nullptr) {
        std::optional<bool> prise;
        // A plain up or down arrow goes to the arrow method first. An answer of false there skips
        // the general key method and leads straight to the base class; only no answer lets the
        // second method be asked.
        if (!e.AUnModificateur() && e.EstFlecheHautOuBas()) prise = delegue_->outlineViewArrowKeyDownEvent(*this, e);
        if (!prise) prise = delegue_->outlineViewKeyDownEvent(*this, e);
        if (prise && *prise) return true;
    }
    return VueArborescente::ToucheEnfoncee(e);
}

Rect DSelectionOutlineView::RectCelluleDeveloppement(long ligne) const
{
    if (delegue_ != nullptr) {
        auto montre =
            delegue_->dsOutlineViewShouldShowDisclosureTriangleForRow(const_cast<DSelectionOutlineView&>(*this), ligne);
        // An empty rectangle leaves the row without a triangle. No answer counts as yes.
        if (montre && !*montre) return {};
    }
    return VueArborescente::RectCelluleDeveloppement(ligne);
}

void DSelectionOutlineView::ImageGlisseeTerminee(Point fin, unsigned operation)
{
    if (operation == kGlisserSuppression) {
        // A drop on the Trash ends here even without a data source; the base class is not told.
        if (source_ != nullptr) source_->dragSeTermineDansLaCorbeille();
        return;
    }
    VueArborescente::ImageGlisseeTerminee(fin, operation);
}

void DSelectionOutlineView::Dessine(ContexteDessin& c, const Rect& rect)
{
    // The bar is painted first so that the rows drawn by the base class lie over it.
    highlightSelectionInClipRect(c, rect);
    VueArborescente::Dessine(c, rect);
}
