#include "engine/framework/DossierRessourcesFramework.h"

#include <cstdlib>

#include "base/io/DossiersApplication.h"

plat::URLFichier DonneDossierRessourcesFramework()
{
    // $ELVORIN_DATA is read at each call, so that a caller may point the
    // framework to another folder between two starts.
    if (const char* v = std::getenv("ELVORIN_DATA"); v != nullptr && *v != 0) return plat::URLFichier::DepuisChemin(v);
    return DonneBundleDesDonnees();
}
