#pragma once
// Temporary settings: saves what an analysis may change for its own purposes
// (the corrector settings, the per-sentence time limit and the four document
// quick settings) and puts it back when it goes out of scope, on every exit
// path, exceptions included. Nested objects restore in reverse order of
// construction. Main thread.

#include <cstdint>

#include "settings/Prefs.h"

class PrefsTemp {
public:
    // Saves the three items of the process's store (nothing without one).
    PrefsTemp();
    PrefsTemp(const PrefsTemp&) = delete;
    PrefsTemp& operator=(const PrefsTemp&) = delete;
    // Puts the saved items back into the store, then notifies its
    // subscribers (code 200), even when nothing changed. Nothing is written
    // and nothing is asked.
    virtual ~PrefsTemp();

    _Reglages mesReglages;
    std::int32_t monTempsMaxParPhrase = 0;
    _ReglagesRapides mesReglagesDocuments;

private:
    Prefs* maPrefs;
};
