#include "engine/framework/DossierRessourcesFramework.h"

#include "base/io/DossiersApplication.h"
#include "platform/sys/Dossiers.h"

plat::URLFichier DonneDossierRessourcesFramework()
{
    // The data bundle's search from the installed data folder, asked again
    // at each call (not the process's first answer), so that a caller may
    // point the framework to another folder between two starts.
    return TrouveBundleDesDonnees(plat::URLFichier::DepuisChemin(plat::DossierDonneesInstallees()));
}
