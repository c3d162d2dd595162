#pragma once
// The main menu's actions of the page-layout plug-in: each opens its tool
// of the table (ActionsTexo.h) in the application; the first shows the
// about alert of the context's host (the string key of the plug-in's
// tables, one "OK" button). The actions' states are the base's: every
// action stays as the host set it.

#include "hostplugins/publication/HoteMiseEnPage.h"

class TexoActionComponent : public mise_en_page::IActionComponent {
public:
    static constexpr const char* kCleAPropos = "0xcb700kTexoAboutBoxStringKey";

    // The context whose alert shows the about box (may be null: no box).
    explicit TexoActionComponent(mise_en_page::IActiveContext* contexte = nullptr);

    void DoAction(mise_en_page::ActionID action) override;
    void UpdateActionStates(const std::vector<mise_en_page::ActionID>& actions) override;

private:
    mise_en_page::IActiveContext* monContexte;
};
