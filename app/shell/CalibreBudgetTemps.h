#pragma once
// The per-sentence time budget of the analysis, calibrated at start-up on the
// speed of the machine: a fixed piece of work is timed in CPU time of the
// calling thread and its duration chooses one of nine budgets.

#include <cstdint>

// The budget that leaves a configured one alone.
inline constexpr uint32_t kBudgetTempsFixe = 9000000;

// The budget, in sixtieths of a second, for a calibration that took `ms`
// milliseconds of CPU time: 50, 60, 75, 90, 120, 150, 180, 210 or 240 for
// durations up to 184, 230, 290, 360, 600, 900 and 1400 ms, below 2000 ms,
// and from 2000 ms on.
uint32_t BudgetTempsPourDuree(int64_t ms);

// The CPU time (ms) of the calibration work on the calling thread.
int64_t MesureTravailCalibrage();

// The calibrated budget for the current budget: `budgetActuel` itself when
// it is kBudgetTempsFixe (a budget set by hand), else the budget of the
// measured duration. The start-up hands it to the analyser.
uint32_t CalibreBudgetTemps(uint32_t budgetActuel);
