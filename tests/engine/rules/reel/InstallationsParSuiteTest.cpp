// The suites of this program install the engine's records in their set-ups;
// each suite's installations are taken back once it has run
// (tests/engine/InstallationsParSuite.h).

#include "tests/engine/InstallationsParSuite.h"

ENREGISTRE_INSTALLATIONS_PAR_SUITE();
