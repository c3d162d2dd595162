#pragma once
// Stand-in of the engine framework's resources folder until the
// framework's own is in: $ELVORIN_DATA, else the data folder of the build.

#include <string>

std::string DonneDossierRessourcesFrameworkEnAttente();
