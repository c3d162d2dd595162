/*
 * Short-circuits on the forced case, so the writer's profile is consulted only when the rule does
 * not already hold the group open.
 */
#include "engine/predicates/mots/ReglagesForces.h"

#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "settings/_Reglages.h"

bool ForceOuFrancophoneHabilete0(bool force)
{
    if (force) return true;
    const _Reglages& reglages = DonneReglagesPredicats();
    return reglages.auteur.habilete == 0 && reglages.auteur.nonFrancophone == 0;
}

bool ForceOuPermetReglesNiveau1(bool force)
{
    return force || PermetReglesNiveau1();
}
