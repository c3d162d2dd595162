#pragma once
// A recessed pop-up button (its menu opens on the maximum-y edge, its
// arrow at the bottom) whose cell shows a bezel painted from images only
// while the mouse is over it. Its title is drawn; no menu opens here.

#include "controls/BoutonABiseau.h"
#include "controls/QCPopUpButtonCell.h"

class QCPopUpButton : public BoutonABiseau {
public:
    static constexpr int kBordMaxY = 3;

    explicit QCPopUpButton(plat::ui::Rect cadre = {});

    QCPopUpButtonCell& cell() const { return static_cast<QCPopUpButtonCell&>(celluleBiseau()); }
    int bordPrefere() const { return monBordPrefere; }

private:
    void initPrivay();

    int monBordPrefere = 0;
};
