/*
 * Stateless yes-or-no guards on a head, its dependant and the relation, for attachment predicates
 * to combine with their own tests.
 */
#include "engine/rules/rattachement/OutilsRattachement.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"

namespace rattachement {

bool Recevable(SArbre* tete, SArbre* dependant, int relation)
{
    return outils_noeud::AvecNoyaux(tete, dependant) && relation >= 0 && relation < kNbRelations;
}

}  // namespace rattachement

bool CategorieTeteAdmise(SArbre* tete)
{
    return tete != nullptr && tete->DonneCategorie() != 551 && tete->DonneCategorie() != 325;
}

bool SujetPossible(SArbre* tete, SArbre* dependant)
{
    // Order matters: when the mood test fails, the agreement test never runs, so it cannot weigh
    // the candidate.
    return EstIndicatifSubjonctifOuConditionnel(tete) && VerifieAccordSujetVerbe(tete, dependant);
}

bool TeteInfinitive(SArbre* tete)
{
    // Equality, not a bit test: a mask of 18 (16 | 2) answers false.
    return tete != nullptr && tete->DonneModes() == 16;
}
