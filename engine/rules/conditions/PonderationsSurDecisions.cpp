#include "engine/rules/conditions/PonderationsSurDecisions.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ComplementsSelonDecisions.h"

// SArbre::BordDroitSatisfait with the other node is
// SArbre::BordDroitSatisfaitAvecNoeud, comma pauses not passed over.

void PondereSiDescendantDroitAccorde(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return;
    if (noeud->BordDroitSatisfaitAvecNoeud(&NomAccordeAvecDependant, autre, false)) PondereCandidat(30, true);
}
