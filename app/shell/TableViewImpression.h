#pragma once
// A table for the system's pagination that never cuts a row across two
// pages: a page whose proposed bottom falls inside a row ends at that
// row's top.

#include "platform/ui/Imprimable.h"
#include "platform/ui/VueTable.h"

class TableViewImpression : public plat::ui::VueTable, public plat::ui::Imprimable {
public:
    explicit TableViewImpression(plat::ui::Rect cadre = {}) : VueTable(cadre) { MetsInversee(true); }
    double AjusteHauteurPage(double haut, double bas, double limite) override;
};
