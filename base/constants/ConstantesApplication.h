#pragma once
// Constants of the application's units that are objects, built before the
// entry point and destroyed at exit in reverse order: the locks, conditions
// and worker list of the pool of analysis workers, the lock of the guides'
// data, and the media type of the visual dictionary's pictures.

#include "base/text/ListeT.h"
#include "base/text/UniChaine.h"
#include "base/threads/DCondAttente.h"
#include "base/threads/DMutex.h"

namespace bdx {
class DFil;
}

// Guards the pool's list and the start and stop of its workers.
extern bdx::DMutex gMutexPoolAnalyse;
// The pool's workers: empty, with room for 16 allocated by the first
// insertion, doubling when full.
extern bdx::ListeT<bdx::DFil*> gTravailleursPoolAnalyse;
// The waits and wake-ups between the pool and its workers.
extern bdx::DCondAttente gConditionsPoolAnalyse[3];
// Guards the first loading of the guides' data file "Zaduzodu.04.psi".
extern bdx::DMutex gMutexDonneesGuides;
// The media type of the visual dictionary's pictures: "image/jpeg".
extern const UniChaine kTypeImage;
