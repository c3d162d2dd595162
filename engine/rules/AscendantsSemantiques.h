#pragma once
// The ancestor sets of the semantic trait codes, as the rule conditions read
// them.

#include "base/containers/TableAscendantsSemantiques.h"

// Copies the ancestor set of a base semantic code (bit k for code 1454 + k,
// the word of bits 0-63 last); a code without a row gives the empty set.
void DonneAscendantsSemantiques(EnsembleTraitsSemantiques& ensemble, int code);
