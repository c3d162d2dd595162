#pragma once
// The user defaults that the alerts read and write (the silenced alerts of
// "prefsAlertes08", the remembered answers of dialogues): the application's
// standard user defaults, installed when it starts. Without them nothing is
// remembered and every alert is shown.

namespace plat {
class PreferencesUtilisateur;
}  // namespace plat

// The key of the dictionary of silenced alerts.
inline constexpr const char* kPrefAlertesDict = "prefsAlertes08";

class PreferencesAlertes {
public:
    // Installs the store (null for none) and returns the previous one. The
    // caller keeps it alive while installed.
    static plat::PreferencesUtilisateur* Installe(plat::PreferencesUtilisateur* preferences);
    static plat::PreferencesUtilisateur* Installees();
};
