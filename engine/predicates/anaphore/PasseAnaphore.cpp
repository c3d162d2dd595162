// Neutral until built: every test answers false, every search null.
#include "engine/predicates/anaphore/PasseAnaphore.h"

void TraiteNoeudAnaphorique(SArbre*, const MaillonParcours*, bool, EnregistrementAntecedents*) {}

bool ResoutPronomDeuxiemePersonne(const MaillonParcours*, CellulePhrase*)
{
    return false;
}

bool ResoutPronomSujet(const MaillonParcours*, CellulePhrase*, bool)
{
    return false;
}

bool ResoutPronomObjet(const MaillonParcours*, bool, CellulePhrase*, bool)
{
    return false;
}

bool ChercheAntecedent(const MaillonParcours*, bool, CellulePhrase*, bool, bool)
{
    return false;
}
