#pragma once
// The list of the completion pop-up: it knows the field it serves.
#include "platform/ui/VueTable.h"

class TexoSearchField;

class PropositionTableView : public plat::ui::VueTable {
public:
    explicit PropositionTableView(plat::ui::Rect cadre = {}) : VueTable(cadre) {}
    void metsChamp(TexoSearchField* champ) { monChamp = champ; }
    TexoSearchField* champ() const { return monChamp; }

private:
    TexoSearchField* monChamp = nullptr;
};
