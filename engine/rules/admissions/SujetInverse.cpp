/*
 * Accepts two word categories, 113 and 122; a null word is refused.
 */
#include "engine/rules/admissions/SujetInverse.h"

#include "engine/words/Mot.h"

bool MotEstSujetInverse(const Mot* mot)
{
    if (mot == nullptr) return false;
    const uint16_t c = mot->DonneCategorie();
    return c == 113 || c == 122;
}
