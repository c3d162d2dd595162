/*
 * Adds to the shell's outline a descent to the first leaf under an item, a context menu limited to
 * rows, and drag and drop passed on to callbacks.
 */
#include "guides/window/ArticleOutlineView.h"

#include "guides/window/ItemGrammaire.h"
#include "platform/ui/VueDefilement.h"

void ArticleOutlineView::expandItemEtSelectionne(const ItemGrammaire* item)
{
    long ligne = LigneDItem(item);
    if (ligne < 0) return;
    Item courant = item;
    // Each expansion shows the children under the row; a bounded walk (the
    // outline's depth) against a source that would expand forever.
    for (long pas = 0; courant != nullptr && ADesEnfants(courant) && pas <= NombreLignes(); ++pas) {
        // Row and item advance together: the children of row 4 appear from row 5, so the next item
        // is read there after the expansion.
        Developpe(courant);
        ligne = ligne + 1 < NombreLignes() ? ligne + 1 : 0;
        courant = ItemDeLigne(ligne);
    }
    // Selecting waits for the end of the walk, so the sections passed on the way are not selected.
    SelectionneLigne(ligne);
    MontreLigne(ligne);
}

plat::ui::Menu* ArticleOutlineView::menuForEvent(plat::ui::Point p)
{
    if (LigneEnPoint(p) < 0) return nullptr;
    // The base is named explicitly because this class's own MenuContextuelEnPoint calls
    // menuForEvent; an unqualified call would recurse forever.
    return DSelectionOutlineView::MenuContextuelEnPoint(p);
}

void ArticleOutlineView::MontreLigne(long ligne)
{
    if (ligne < 0 || ligne >= NombreLignes()) return;
    if (auto* defilement = plat::ui::VueDefilement::Englobante(*this)) defilement->RendVisible(RectDeLigne(ligne));
}

bool ArticleOutlineView::GlisseLignes(const std::vector<long>& lignes, plat::ui::PressePapiers& pp)
{
    return glisser_ ? glisser_(lignes, pp) : false;
}

unsigned ArticleOutlineView::ValideDepot(const plat::ui::InfoGlisser& info, Item item, int index)
{
    return valideDepot_ ? valideDepot_(info, item, index) : plat::ui::kGlisserAucune;
}

bool ArticleOutlineView::AccepteDepot(const plat::ui::InfoGlisser& info, Item item, int index)
{
    return accepteDepot_ ? accepteDepot_(info, item, index) : false;
}
