#pragma once
// The preference object of the engine framework's library: the settings
// store of the framework's build, reading the application's domain. It adds
// nothing but its type.

#include <string>

#include "settings/PrefsMacCocoa.h"

class PrefsLib : public PrefsMacCocoa {
public:
    // The application's domain in `dossier` (empty: the user's Preferences
    // folder), read at once.
    explicit PrefsLib(const std::string& dossier = "");
    ~PrefsLib() override;
    bool LisPrefs() override;
};
