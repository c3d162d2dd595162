#pragma once
// A settings store in memory, installed as the process's store for one test.

#include "settings/PrefsEnMemoire.h"

struct PrefsInstallees {
    PrefsEnMemoire prefs;
    PrefsInstallees() { Prefs::MetsInstance(&prefs); }
    ~PrefsInstallees() { Prefs::MetsInstance(nullptr); }
    PrefsInstallees(const PrefsInstallees&) = delete;
    PrefsInstallees& operator=(const PrefsInstallees&) = delete;
};
