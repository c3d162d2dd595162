#pragma once
// The one stop flag of the analysis (also called gArretAnalyse,
// AnalyseInterrompue or the analyser's cancellation flag elsewhere: the same
// flag). The correction controller sets it when every analysis must stop and
// then wakes the waiting cells (CellulePhrase::ReveilleAttente), which test it
// again under their own mutex; the worker pool clears it when it is given a
// controller to serve. The analyser polls it between its steps
// (Analyseur::VerifieTemps answers 3 once it is set) and the workers before
// each sentence. Stores are release, loads acquire.

#include <atomic>

extern std::atomic<bool> gArretAnalyse;
