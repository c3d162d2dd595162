#pragma once
// The context menu's actions of the page-layout plug-in: each opens its
// tool of the table (ActionsTexo.h); the separator and any other
// identifier do nothing. The states are left as they are.

#include "hostplugins/publication/HoteMiseEnPage.h"

class TexoActionComponentMC : public mise_en_page::IActionComponent {
public:
    void DoAction(mise_en_page::ActionID action) override;
    void UpdateActionStates(const std::vector<mise_en_page::ActionID>& actions) override;
};
