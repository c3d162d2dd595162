/*
 * Builds these objects in the order written, so the list is destroyed before gMutexPoolAnalyse.
 */
#include "base/constants/ConstantesApplication.h"

#include "base/constants/ConstantesGlobales.h"

bdx::DMutex gMutexPoolAnalyse;
bdx::ListeT<bdx::DFil*> gTravailleursPoolAnalyse(16);
bdx::DCondAttente gConditionsPoolAnalyse[3];
bdx::DMutex gMutexDonneesGuides;
const UniChaine kTypeImage = ConstanteUTF8("image/jpeg");
