#pragma once
// The layout manager of the corrector's text view: it draws the underlines
// of the text from their temporary attributes into the recording context.

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"

class TexoCorrTextView;

class TexoLayoutManager {
public:
    // Draws the underlines of the view's runs that meet the rectangle (the
    // view's bounds coordinates).
    void DessineSoulignes(plat::ui::ContexteDessin& c, const TexoCorrTextView& vue, const plat::ui::Rect& rect) const;
};
