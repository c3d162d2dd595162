#pragma once
// The button before each of the four forms of the properties panel: its
// title alone, without the push button's frame, on a light grey ground
// while it is on (the form erased, see ProprietesMotsDicoU::afficheMorpho),
// its title grey when disabled. A push button otherwise: a click runs its
// action, which switches its state. Its tool tip says what it does.

#include "dictionaries/personal/window/BoutonBulle.h"

class BoutonMorpho : public BoutonBulle {
public:
    explicit BoutonMorpho(plat::ui::Rect cadre);

    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
};
