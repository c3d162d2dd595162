#pragma once
// The resources folder of the framework: where its own data files (the
// English lexicon "ZaduzoduA") are found. On this platform it is the folder
// of the installed data files that the engine reads (the data bundle found
// from plat::DossierDonneesInstallees, searched again at each call).

#include "platform/sys/URLFichier.h"

plat::URLFichier DonneDossierRessourcesFramework();
