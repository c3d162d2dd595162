// Neutral until built: every test answers false, every search null.
#include "engine/predicates/anaphore/EquivalenceAnaphore.h"

bool MemeReferent(Anaphore*, Anaphore*, bool)
{
    return false;
}

bool ReferentsLies(Anaphore*, Anaphore*, bool)
{
    return false;
}

bool GenresCandidatsCompatibles(Anaphore*, Anaphore*, bool)
{
    return false;
}

bool EstRepriseCompatible(Anaphore*, Anaphore*)
{
    return false;
}

Anaphore* FusionneCandidats(Anaphore*, Anaphore*)
{
    return nullptr;
}

bool SontCoordonnables(Anaphore*, Anaphore*, SArbre*)
{
    return false;
}

bool UnSeulEstPersonne(Anaphore*, Anaphore*)
{
    return false;
}

void CollecteMeres(const MaillonParcours*, SArbre*, SArbre*, Liste*) {}

bool CollecteMeresNominales(SArbre*, Liste*)
{
    return false;
}

bool MeresEgales(const MaillonParcours*, const MaillonParcours*, int)
{
    return false;
}

bool PositionsCommunes(Anaphore*, const MaillonParcours*, int)
{
    return false;
}

bool EstMemeMere(SArbre*, const MaillonParcours*, Anaphore*, int)
{
    return false;
}
