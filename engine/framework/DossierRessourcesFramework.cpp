#include "engine/framework/DossierRessourcesFramework.h"

#include "base/io/DossiersApplication.h"

plat::URLFichier DonneDossierRessourcesFramework()
{
    return DonneBundleDesDonnees();
}
