#pragma once
// The process-wide table of semantic trait ancestors: one set per semantic
// trait code from 1454 to 2008 (row = code - 1454), each set holding the code
// itself and every class above it in the hierarchy of
// base/containers/donnees/hierarchie-semantique.txt; the row of 2008 is empty
// (it does not hold 2008 itself).
//
// The build computes the closure and writes the rows as constant data, so the
// table is complete before any code of the program runs, costs nothing at
// start-up and is read without locks. Nothing writes it afterwards (tests may
// overwrite a row and restore it). Its readers are DonneAscendantsSemantiques
// (engine/rules) and EstAscendantSemantique (PetitesTables.h), which answer
// the empty set / false for a code outside 1454 to 2008.

#include "base/containers/EnsembleTraitsSemantiques.h"

extern EnsembleTraitsSemantiques TableAscendantsSemantiques[kNbTraitsSemantiques];
