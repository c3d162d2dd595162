#pragma once
// The deliverable whose rules run in this process: the application's
// (default) or the engine framework's, which differ in a few rules (the end
// of an utterance without a main verb, the participles whose object took its
// gender from an antecedent, the subject–verb settlement without anaphora
// records). One process-wide choice: the framework library makes it before
// its first analysis; once the rule passes have started it is fixed, and a
// later change is refused. Lock-free: one atomic byte.

#include <cstdint>

enum class VarianteRegles : uint8_t { Application = 0, Cadriciel = 1 };

// Chooses the variant; once analyses started, a different choice is refused
// (false, nothing changed) and the same one answers true.
bool ChoisisVarianteRegles(VarianteRegles variante);

// The variant in force; the rules read it during their passes.
VarianteRegles DonneVarianteRegles();

// Fixes the choice: called when a rule pass starts (any later change is
// refused). Idempotent.
void FigeVarianteRegles();

// Whether the choice is fixed.
bool VarianteReglesFigee();
