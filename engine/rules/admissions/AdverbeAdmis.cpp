/*
 * Tests one word reading: spelling gap 1 passes, 2 fails.
 */
#include "engine/rules/admissions/AdverbeAdmis.h"

#include "engine/words/Mot.h"

bool AdverbeLuSansFaute(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(35, false) && mot->DonneEcart() <= 1;
}
