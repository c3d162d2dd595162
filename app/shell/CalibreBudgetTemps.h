#pragma once
// The per-sentence time budget of the analysis, calibrated at start-up on the
// speed of the machine: a fixed amount of work (memory passes over 1 MiB and
// 4 MiB of integers and of doubles, then a recursion of depth 34) is timed in
// processor time of the calling thread, and its duration chooses one of nine
// budgets. The calibrated factor and the current budget are the settings'
// gTempsMaxParPhraseParDefaut and gTempsMaxParPhrase (120 before).

#include <cstdint>

// The budget that leaves a configured one alone.
inline constexpr uint32_t kBudgetTempsFixe = 9000000;

// The budget, in sixtieths of a second, for a calibration that took `ms`
// milliseconds of processor time: up to 184 → 50, 229 → 60, 289 → 75,
// 359 → 90, 599 → 120, 899 → 150, 1399 → 180, 1999 → 210, else 240.
uint32_t BudgetTempsPourDuree(int64_t ms);

// The memory part of the work: k × 1024 bytes as 32-bit integers, then as
// doubles, passed over until 0x100000 element steps each.
void TravailEtalon(int k);
// The recursive part: 1 below 3, else the sum of n − 1 and n − 2, each sum
// combined into a process-wide value so that the work is kept.
int32_t SuiteEtalon(int n);

// The processor time (ms) of the calibration work on the calling thread
// (DonneTempsFil (1000); the ticks stand in without a thread clock).
int64_t MesureTravailCalibrage();

// The calibrated budget for the current budget: `budgetActuel` itself when
// it is kBudgetTempsFixe (a budget set by hand), else the budget of the
// measured duration.
uint32_t CalibreBudgetTemps(uint32_t budgetActuel);

// Runs the calibration: the factor of the measured duration becomes the
// calibrated factor, and the current budget unless that is 9,000,000.
// Answers the factor.
uint32_t CalibreVitesse();
