/*
 * Searches the right edge of a node for a place that EstRattachableAutre accepts for the other
 * node, once that node has passed the mark and comma tests.
 */
#include "engine/rules/admissions/DescendantsRattachables.h"

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"

bool DescendantDroitAccepteAutre(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || !SansMarques18F00000(autre) || EstPrecedeDeVirgule(autre)) return false;
    return noeud->BordDroitSatisfaitAvecNoeud(&EstRattachableAutre, autre, false);
}
