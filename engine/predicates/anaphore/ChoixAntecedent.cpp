// Neutral until built: every test answers false, every search null.
#include "engine/predicates/anaphore/ChoixAntecedent.h"

void VerifieCandidat(Anaphore*, const MaillonParcours*) {}

void PrepareCandidats(const MaillonParcours*, Liste*) {}

void EvalueCandidat(const MaillonParcours*, Anaphore*, bool, CellulePhrase*) {}

Anaphore* ChoisitAntecedent(Liste*, int32_t, const MaillonParcours*, bool, CellulePhrase*, bool, bool)
{
    return nullptr;
}

Anaphore* ConfirmeChoix(const MaillonParcours*, Anaphore*, Liste*, int, CellulePhrase*, bool)
{
    return nullptr;
}

Anaphore* DepartageCandidats(const MaillonParcours*, Anaphore*, Anaphore*, bool, bool, bool, Liste*, CellulePhrase*,
                             bool)
{
    return nullptr;
}

void PenaliseChaineAttribut(Anaphore*, const MaillonParcours*) {}

void PenaliseComplement57(Anaphore*, const MaillonParcours*) {}

void PenaliseSujetDesigne(Anaphore*, const MaillonParcours*) {}

void AjusteChaineNominale(Anaphore*, const MaillonParcours*) {}

void AjusteObjetProposition(Anaphore*, const MaillonParcours*) {}

void AjusteSujetProposition338(Anaphore*, const MaillonParcours*) {}

void AjusteSujetLien63(Anaphore*, const MaillonParcours*) {}
