// Neutral until built: every test answers false, every search null.
#include "engine/predicates/anaphore/ScoresAnaphore.h"

void AjusteConcurrents(Liste*, Anaphore*, SArbre*, bool) {}

void PenaliseLexie119Ou499(Anaphore*, SArbre*) {}

void AjusteProposition(Anaphore*, const MaillonParcours*) {}

void AjusteTete(const MaillonParcours*, int32_t*) {}

bool AjusteDeterminant(SArbre*, int32_t*, SArbre*, uint16_t, bool)
{
    return false;
}

void AjusteSansDeterminant(SArbre*, int32_t*, const MaillonParcours*) {}

void AjustePremierMot(Anaphore*, const MaillonParcours*) {}

void AjusteDiscordanceMarquee(Anaphore*, const MaillonParcours*) {}

void AjusteLieu(Anaphore*, SArbre*, SArbre*, const MaillonParcours*) {}

void AjusteCooccurrence(const MaillonParcours*, Anaphore*, SArbre*, SArbre*) {}

bool CooccurrenceVerifiee(Anaphore*, SArbre*, SArbre*, uint16_t)
{
    return false;
}

bool SontCombinables(SArbre*, SArbre*, uint16_t)
{
    return false;
}
