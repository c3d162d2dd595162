#pragma once
// The cell of the recessed toggle button: a hover bezel while the mouse is
// over the button and a pressed bezel while it is on, both painted from
// images found in any bundle. A copy holds the same images.

#include "controls/BiseauImages.h"
#include "controls/CelluleBiseau.h"

class QCRecessedButtonCell : public CelluleBiseau {
public:
    // Loads the six images: hover middle, left, right, then pressed.
    QCRecessedButtonCell();

    const BiseauImages& imagesSurvol() const { return mesImagesSurvol; }
    const BiseauImages& imagesEnfonce() const { return mesImagesEnfonce; }

    void drawBezelWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre,
                            const plat::ui::Controle& vue) const override;

private:
    BiseauImages mesImagesSurvol;
    BiseauImages mesImagesEnfonce;
};
