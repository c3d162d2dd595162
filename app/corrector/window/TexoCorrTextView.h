#pragma once
// The text view of the corrector window: the analysed text with its
// detections underlined by its layout manager.

#include "app/corrector/window/TexoLayoutManager.h"
#include "app/shell/DTextView.h"

class TexoCorrTextView : public DTextView {
public:
    explicit TexoCorrTextView(plat::ui::Rect cadre = {});

    TexoLayoutManager& layoutManager() { return monLayoutManager; }
    const TexoLayoutManager& layoutManager() const { return monLayoutManager; }

    // The underlines, over the text.
    void DessineSurcouche(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    TexoLayoutManager monLayoutManager;
};
