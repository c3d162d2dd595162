/*
 * Refuses an unsuitable dependant first, then searches the right edge of the host node for an
 * adjective that can take it as an introduced complement.
 */
#include "engine/rules/conditions/DescendantsRattachables.h"

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/rules/conditions/ComplementsIntroduits.h"

bool DescendantDroitAccepteAutre(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr || !SansMarques18F00000(autre) || EstPrecedeDeVirgule(autre)) return false;
    return noeud->BordDroitSatisfaitAvecNoeud(&AdjectifAccepteComplementIntroduit, autre, false);
}
