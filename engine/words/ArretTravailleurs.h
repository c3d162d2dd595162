#pragma once
// The stop flag of the analysis workers: set by the correction controller when
// the workers must stop, read by every wait between sentences. Whoever sets it
// then wakes the waiting cells (CellulePhrase::ReveilleAttente), which test it
// again under their own mutex.

#include <atomic>

extern std::atomic<bool> gArretTravailleurs;
