#pragma once
// The text context menu's entries of the page-layout plug-in, rebuilt each
// time the host is about to show that menu: the plug-in's context actions
// are first taken out of the menus and the action manager, so that a
// rebuild never adds to the last one's; then a separator and three
// entries, the corrector and the last chosen dictionary and guide, under
// the plug-in's own sub-menu, owned by the plug-in's action component. A
// context without its action manager, menu manager or action component
// changes nothing.

#include "hostplugins/publication/HoteMiseEnPage.h"

class DynMnuDynamicMenu {
public:
    static constexpr const char* kCheminSeparateur = "RtMouseText:-";
    static constexpr const char* kCheminEntrees = "RtMouseText:Elvorin";
    static constexpr const char* kZoneRaccourcis = "KBSCE Other";

    void RebuildMenu(mise_en_page::IActiveContext* contexte);
};
