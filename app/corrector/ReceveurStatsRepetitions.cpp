/*
 * Forwards the callback to the corrector, or does nothing without one.
 */
#include "app/corrector/ReceveurStatsRepetitions.h"

#include "app/corrector/CtrlCorrecteur.h"

void ReceveurStatsRepetitions::Execute()
{
    if (monCtrl != nullptr) monCtrl->RecoisStatsRepetitions();
}
