#pragma once
// The cell of the recessed toggle button: a hover bezel while the mouse is
// over the button and a pressed bezel while it is on, both painted from
// images found in any bundle. A copy holds the same images.

#include "controls/BiseauImages.h"
#include "platform/ui/Controle.h"

class QCRecessedButtonCell {
public:
    // Loads the six images: hover middle, left, right, then pressed.
    QCRecessedButtonCell();

    bool sourisEstALInterieur() const { return maSourisEstALInterieur; }
    void mouseEntered() { maSourisEstALInterieur = true; }
    void mouseExited() { maSourisEstALInterieur = false; }
    const BiseauImages& imagesSurvol() const { return mesImagesSurvol; }
    const BiseauImages& imagesEnfonce() const { return mesImagesEnfonce; }

    // The frame is ignored: the bezel covers the control's bounds.
    void drawBezelWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre,
                            const plat::ui::Controle& vue) const;

private:
    bool maSourisEstALInterieur = false;
    BiseauImages mesImagesSurvol;
    BiseauImages mesImagesEnfonce;
};
