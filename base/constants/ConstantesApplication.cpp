#include "base/constants/ConstantesApplication.h"

bdx::DMutex gMutexPoolAnalyse;
bdx::ListeT<bdx::DFil*> gTravailleursPoolAnalyse(16);
bdx::DCondAttente gConditionsPoolAnalyse[3];
bdx::DMutex gMutexDonneesGuides;
const UniChaine kTypeImage("image/jpeg", UniChaine::kCodageUTF8);
