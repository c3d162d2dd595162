#pragma once
// The cell of the recessed pop-up button: its bezel, the pressed images,
// shows only while the mouse is over the button. A copy loads its own
// images.

#include "controls/BiseauImages.h"
#include "platform/ui/Controle.h"

class QCPopUpButtonCell {
public:
    static constexpr int kFlecheEnBas = 2;

    QCPopUpButtonCell();
    QCPopUpButtonCell(const QCPopUpButtonCell& autre);
    QCPopUpButtonCell& operator=(const QCPopUpButtonCell&) = delete;

    bool sourisEstALInterieur() const { return maSourisEstALInterieur; }
    void mouseEntered() { maSourisEstALInterieur = true; }
    void mouseExited() { maSourisEstALInterieur = false; }
    const BiseauImages& imagesEnfonce() const { return mesImagesEnfonce; }
    int positionFleche() const { return maPositionFleche; }
    void setPositionFleche(int p) { maPositionFleche = p; }

    void drawBezelWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre,
                            const plat::ui::Controle& vue) const;

private:
    void initPrivay();

    bool maSourisEstALInterieur = false;
    int maPositionFleche = 0;
    BiseauImages mesImagesEnfonce;
};
