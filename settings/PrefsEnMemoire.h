#pragma once
// A settings store kept in memory only: the defaults, validated, and nothing
// read or written. The store of tools and tests that have no user defaults;
// the application binds its store to the user defaults instead.

#include "settings/Prefs.h"

class PrefsEnMemoire : public Prefs {
public:
    // Sets the defaults, reads (nothing) and validates.
    PrefsEnMemoire();

    // Nothing to read or write: true.
    bool LisPrefs() override;
    bool EcrisPrefs() override;
    // EcrisPrefs; when it fails, the alert "Impossible d’écrire les
    // préférences.".
    void EcrisPrefsOuAlerte() override;
    void EnregistreAccesWikipedia() override;
    // The default highlight colour, "ffff9b".
    UniChaine DonneCouleurSurlignesHex() override;
    // The default fonts: "Cochin" for the dictionaries' main text and the
    // guides, "Lucida Grande" for the lists and the corrector, at the
    // default size.
    UniChaine DonneNomPolice(std::uint8_t index) override;
    int DonneTaillePolice(std::uint8_t index) override;
};

// The settings in force: the process's store, else a store in memory with
// the defaults (made once, on first use).
const Prefs& DonnePrefsEnVigueur();
