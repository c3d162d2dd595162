#pragma once
// The cell of the recessed pop-up button: its bezel, the pressed images,
// shows only while the mouse is over the button. A copy loads its own
// images.

#include "controls/BiseauImages.h"
#include "controls/CelluleBiseau.h"

class QCPopUpButtonCell : public CelluleBiseau {
public:
    static constexpr int kFlecheEnBas = 2;

    QCPopUpButtonCell();
    QCPopUpButtonCell(const QCPopUpButtonCell& autre);
    QCPopUpButtonCell& operator=(const QCPopUpButtonCell&) = delete;

    const BiseauImages& imagesEnfonce() const { return mesImagesEnfonce; }
    int positionFleche() const { return maPositionFleche; }
    void setPositionFleche(int p) { maPositionFleche = p; }

    void drawBezelWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre,
                            const plat::ui::Controle& vue) const override;

private:
    void initPrivay();

    int maPositionFleche = 0;
    BiseauImages mesImagesEnfonce;
};
