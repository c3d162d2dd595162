#pragma once
// The rule base in the analyser: the generated binary rule table
// (engine/rules/regles) and the sentence passes. The engine's start-up
// installs it on request (the check program's --base-regles); the analyser
// runs on the small built-in table otherwise.

// Installs the generated table and the sentence passes (InitialiseReglesPhrase),
// and inscribes the word tests of the rule conditions in the predicate
// registry.
// Called before the first analyser starts, the analyser's pair index is
// built from the table; called later, the index is built again here. Not to
// be called while a parse runs.
void InstalleBaseRegles();

#include "engine/parse/TableReglesBinaires.h"

// The first tests of the generated table's rule conditions, one per rule in
// the table's order (RefusDEmbleeRegle; null for a rule without, for the
// rules of function 2, whose check runs another step first, and for those
// of function 9 with the extra weight check, which searches the chart
// before the cooccurrence attempts ask the condition), installed with the
// table.
const RefusDEmbleeRegle* DonneRefusDEmbleeReglesGenerees();
