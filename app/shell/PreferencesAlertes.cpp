/*
 * Holds one process-wide pointer without owning its target; the atomic exchange installs a store
 * and returns the former in one step.
 */
#include "app/shell/PreferencesAlertes.h"

#include <atomic>

namespace {

std::atomic<plat::PreferencesUtilisateur*> gPreferences{nullptr};

}  // namespace

plat::PreferencesUtilisateur* PreferencesAlertes::Installe(plat::PreferencesUtilisateur* preferences)
{
    return gPreferences.exchange(preferences);
}

plat::PreferencesUtilisateur* PreferencesAlertes::Installees()
{
    return gPreferences.load();
}
