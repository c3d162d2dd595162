#include "settings/PrefsTemp.h"

PrefsTemp::PrefsTemp() : maPrefs(Prefs::DonneInstance())
{
    if (maPrefs == nullptr) return;
    mesReglages = maPrefs->mesReglages;
    monTempsMaxParPhrase = gTempsMaxParPhrase.load(std::memory_order_acquire);
    mesReglagesDocuments = maPrefs->documents;
}

PrefsTemp::~PrefsTemp()
{
    if (maPrefs == nullptr) return;
    // Everything is back before the subscribers hear of it, so that they see
    // consistent settings.
    maPrefs->mesReglages = mesReglages;
    gTempsMaxParPhrase.store(monTempsMaxParPhrase, std::memory_order_release);
    maPrefs->documents = mesReglagesDocuments;
    try {
        maPrefs->Notifie(kAvisReglagesChanges, 0);
    } catch (...) {
        // A destructor runs while unwinding: a subscriber's failure must not
        // end the process. The settings are restored either way.
    }
}
