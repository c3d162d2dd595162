/*
 * Binds the inherited settings store to the application's identifier and leaves reading to
 * PrefsMacCocoa.
 */
#include "app/framework/bibliotheque/PrefsLib.h"

PrefsLib::PrefsLib(const std::string& dossier) : PrefsMacCocoa(kIdentifiantApplication, dossier, "", true) {}

PrefsLib::~PrefsLib() = default;

bool PrefsLib::LisPrefs()
{
    return PrefsMacCocoa::LisPrefs();
}
