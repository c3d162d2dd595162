#pragma once
// The tools menu as the browsers' extension shows it, and the state the
// extension asks for at start ("DonneEtat").
//
// The extension builds its context menu itself from a description, a list
// of items {"niveau", "nom", "code", "groupe"}: level 1 items under its own
// entry «Elvorin», level 2 items in the submenu of their group
// («Dictionnaires», «Guides»), which is the level 1 item of that name. This
// class takes the user's menu (the configuration file, else the defaults)
// and writes its shown items in that form, in the menu's order: the short
// name as the title (the extension's own entry already says «Elvorin»),
// the level held to 1 or 2, texts from Mac Roman to UTF-8. Items the user
// hid are left out.
//
// Etat is the answer {"message": "etat", "version", "application"}: the
// application's version as its registry gives it, and whether one is known
// (an empty version: the application is not installed or not reached).

#include <string>

#include "platform/defaults/ValeurPref.h"
#include "settings/InfoMenuElvorin.h"

namespace navigateur {

class InfoMenuElvorinNavigateur : public InfoMenuElvorin {
public:
    // {"message": "menu", "elements": [...]}.
    plat::ValeurPref DonneMessageMenu() const;
    static plat::ValeurPref DonneMessageEtat(const std::string& version);
};

}  // namespace navigateur
