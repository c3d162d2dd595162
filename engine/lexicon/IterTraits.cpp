/*
 * Steps through a trait array, skipping codes above 2702 before testing for the end, so skipped
 * entries may stand just before the ending one.
 */
#include "engine/lexicon/IterTraits.h"

bool IterTraits::Suivant(uint16_t& premier, uint16_t& code, const TraitLexie** entree)
{
    while (monCourant != nullptr && monCourant->monCode > 2702) ++monCourant;
    if (monCourant == nullptr || monCourant->monCode == 0) return false;
    premier = monCourant->monReserve;
    code = monCourant->monCode;
    if (entree != nullptr) *entree = monCourant;
    ++monCourant;
    return true;
}
