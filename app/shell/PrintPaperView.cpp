/*
 * Fits the view's width to the sheet during a print; answering false leaves both page arguments
 * untouched and the pagination to the system.
 */
#include "app/shell/PrintPaperView.h"

#include "platform/ui/OperationImpression.h"

bool PrintPaperView::ConnaitPages(int&, int&)
{
    if (plat::ui::OperationImpression* op = plat::ui::OperationImpression::Courante()) {
        const plat::ui::InfoImpression& info = op->Info();
        const plat::ui::Rect c = Cadre();
        MetsCadre(plat::ui::Rect{c.x, c.y, info.papier.largeur - info.margeGauche - info.margeDroite, c.hauteur});
    }
    return false;
}
