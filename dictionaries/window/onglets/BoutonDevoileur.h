#pragma once
// The disclosure button of an article tab: a check box (ticked: every
// collapsible part of the article open) with a tool tip that its tab keeps
// in step with its state.

#include "dictionaries/window/onglets/CaseBulle.h"

class BoutonDevoileur : public CaseBulle {
public:
    explicit BoutonDevoileur(plat::ui::Rect cadre = {});
};
