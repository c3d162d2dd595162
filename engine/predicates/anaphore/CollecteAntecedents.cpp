// Neutral until built: every test answers false, every search null.
#include "engine/predicates/anaphore/CollecteAntecedents.h"

void CollecteAntecedent(const MaillonParcours*, Liste*, CellulePhrase*) {}

bool EstAntecedentPossible(const MaillonParcours*)
{
    return false;
}

Antecedent* CreeAntecedent(const MaillonParcours*, CellulePhrase*, bool, bool, Anaphore**)
{
    return nullptr;
}

int32_t CalculeScoreBase(const MaillonParcours*, uint8_t, SArbre*)
{
    return 0;
}

void AjusteScoreBaseParComplement(SArbre*, int32_t*, uint16_t, SArbre*, SArbre*) {}

void AjusteScoreBaseParVerbe(const MaillonParcours*, int32_t*) {}

void AjusteScoreBaseParCondition(const MaillonParcours*, int32_t*) {}

bool DesignentMemeReferent(SArbre*, SArbre*, bool, const MaillonParcours*)
{
    return false;
}

bool SontCoreferentsParPosition(SArbre*, SArbre*, const MaillonParcours*)
{
    return false;
}
