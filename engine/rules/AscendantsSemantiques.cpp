/*
 * Finds a code's row by its offset from the first code, overwriting the caller's set in every
 * case.
 */
#include "engine/rules/AscendantsSemantiques.h"

void DonneAscendantsSemantiques(EnsembleTraitsSemantiques& ensemble, int code)
{
    if (code < kPremierTraitSemantique || code > kDernierTraitSemantique) {
        ensemble = EnsembleTraitsSemantiques{};
        return;
    }
    ensemble = TableAscendantsSemantiques[code - kPremierTraitSemantique];
}
