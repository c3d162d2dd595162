#pragma once
// A toggle button in the recessed style (push on, push off; bordered, the
// border shown only while the mouse is inside) whose bezel its cell paints
// from images.

#include "controls/BoutonABiseau.h"
#include "controls/QCRecessedButtonCell.h"

class QCRecessedButton : public BoutonABiseau {
public:
    explicit QCRecessedButton(plat::ui::Rect cadre = {});

    QCRecessedButtonCell& cell() const { return static_cast<QCRecessedButtonCell&>(celluleBiseau()); }

private:
    void initPrivay();
};
