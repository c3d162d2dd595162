#pragma once
// A recessed pop-up button (its menu opens on the maximum-y edge, its
// arrow at the bottom) whose cell shows a bezel painted from images only
// while the mouse is over it. Its title is drawn; no menu opens here.

#include <memory>

#include "controls/QCPopUpButtonCell.h"
#include "platform/ui/Controle.h"

class QCPopUpButton : public plat::ui::Controle {
public:
    static constexpr int kStyleBiseauEnCreux = 13;
    static constexpr int kBordMaxY = 3;
    static constexpr int kTypeBoutonPoussoirBascule = 1;

    explicit QCPopUpButton(plat::ui::Rect cadre = {});

    QCPopUpButtonCell& cell() { return *maCellule; }
    int styleBiseau() const { return monStyleBiseau; }
    int bordPrefere() const { return monBordPrefere; }
    int typeBouton() const { return monTypeBouton; }
    bool bordureSeulementSousLaSouris() const { return maBordureSousLaSouris; }

    void mouseEntered();
    void mouseExited();

    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    void initPrivay();

    std::unique_ptr<QCPopUpButtonCell> maCellule = std::make_unique<QCPopUpButtonCell>();
    int monStyleBiseau = 0;
    int monBordPrefere = 0;
    int monTypeBouton = 0;
    bool maBordureSousLaSouris = false;
};
