/*
 * Two yes-or-no filters on a word, each a chain of tests where the first match decides, so their
 * order matters. A missing word is left out of combinations but never counts as generic.
 */
#include "engine/words/CombinaisonsMot.h"
#include "engine/words/NomsLexies.h"

#include "engine/words/Mot.h"

bool ExclutDeCombinaison(const Mot* mot, bool drapeau, uint16_t fonction)
{
    if (mot == nullptr) return true;
    if (mot->ADrapeauMorpho0()) return true;
    if (!drapeau && mot->EstLexie(lexie::etre)) return true;
    if (mot->EstLexie(273) && fonction != 138) return true;
    if (mot->ATrait(1417)) return true;
    if (mot->ATrait337A339Ou345() || mot->ATrait(346)) return !mot->ATrait(1384);
    return false;
}

bool EstMotGeneriquePourCombinaison(const Mot* mot, uint16_t categorie, bool premier, const Mot* autre,
                                    uint16_t relation)
{
    if (mot == nullptr) return false;
    if (categorie == 35) return true;
    if (mot->ATrait(105) || mot->ATrait(110) || mot->ATrait(106) || mot->ATrait(109)) return true;
    if (mot->ATrait(1386)) return false;
    if ((mot->ATrait(322) || mot->ATrait(324)) && categorie != 51) return true;
    if ((mot->ATraitSemantique(1641) || mot->ATrait(321)) && !mot->ATraitSemantique(1668)) {
        const bool autreSansTraits = autre == nullptr || (!autre->ATrait(1110) && !autre->ATrait(372));
        // With the negation unfolded, this accepts only relation 137 with another word bearing
        // trait 1110 or 372, unless the word is first with category 51. Otherwise trait 323 below
        // still decides.
        if (!((categorie == 51 && premier) || relation != 137 || autreSansTraits)) return true;
    }
    if (mot->ATrait(323)) return mot->ATrait(1383);
    return false;
}
