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
