#include "app/corrector/window/TexoCorrTextView.h"

TexoCorrTextView::TexoCorrTextView(plat::ui::Rect cadre) : DTextView(cadre) {}

void TexoCorrTextView::DessineSurcouche(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect)
{
    monLayoutManager.DessineSoulignes(c, *this, rect);
}
