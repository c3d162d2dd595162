#pragma once
// The resources folder of the framework: where its own data files (the
// English lexicon "ZaduzoduA") are found. On this platform it is the folder
// of the installed data files that the engine reads ($ELVORIN_DATA, read at
// each call; else the data bundle found from the install prefix).

#include "platform/sys/URLFichier.h"

plat::URLFichier DonneDossierRessourcesFramework();
