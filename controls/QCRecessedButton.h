#pragma once
// A toggle button in the recessed style (push on, push off; bordered, the
// border shown only while the mouse is inside) whose bezel its cell paints
// from images.

#include <memory>

#include "controls/QCRecessedButtonCell.h"
#include "platform/ui/Controle.h"

class QCRecessedButton : public plat::ui::Controle {
public:
    static constexpr int kTypeBoutonPoussoirBascule = 1;
    static constexpr int kStyleBiseauEnCreux = 13;

    explicit QCRecessedButton(plat::ui::Rect cadre = {});

    QCRecessedButtonCell& cell() { return *maCellule; }
    int typeBouton() const { return monTypeBouton; }
    int styleBiseau() const { return monStyleBiseau; }
    bool bordureSeulementSousLaSouris() const { return maBordureSousLaSouris; }

    // The mouse entering and leaving the button (delivered because its
    // border shows only while the mouse is inside).
    void mouseEntered();
    void mouseExited();

    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    void initPrivay();

    std::unique_ptr<QCRecessedButtonCell> maCellule = std::make_unique<QCRecessedButtonCell>();
    int monTypeBouton = 0;
    int monStyleBiseau = 0;
    bool maBordureSousLaSouris = false;
};
