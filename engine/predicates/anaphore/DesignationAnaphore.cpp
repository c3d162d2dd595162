// Neutral until built: every test answers false, every search null.
#include "engine/predicates/anaphore/DesignationAnaphore.h"

SArbre* DonneGroupeDisloque(const MaillonParcours*, bool)
{
    return nullptr;
}

bool CandidatDesigneNoeud(Anaphore*, SArbre*, bool, const MaillonParcours*)
{
    return false;
}

bool CandidatDesigneNoeudDirect(Anaphore*, SArbre*, bool, const MaillonParcours*)
{
    return false;
}

SArbre* DonneVerbeDuComplement(SArbre*, SArbre*, uint16_t*)
{
    return nullptr;
}

bool CooccurrenceDefavorable(SArbre*, SArbre*, const MaillonParcours*)
{
    return false;
}

bool AntecedentPostposeDetermine(SArbre*, const MaillonParcours*)
{
    return false;
}

void AjusteCooccurrenceVerbe(Anaphore*, const MaillonParcours*, SArbre*) {}

bool VerbeATrait2088(SArbre*)
{
    return false;
}

bool VerbeATrait2088Ou2089Ou1276(SArbre*)
{
    return false;
}

bool VerbeATraitParmi2088_2089_1276_1272_1277_1278_1279_2057(SArbre*)
{
    return false;
}

const MaillonParcours* RemonteVerbesLien(const MaillonParcours*, bool (*)(SArbre* noeud, uint16_t fonction))
{
    return nullptr;
}

bool EstLien248Verbal(SArbre*, uint16_t)
{
    return false;
}

bool BloqueParCoordination(const MaillonParcours*, SArbre*, SArbre*, Anaphore*)
{
    return false;
}

bool ExclutCoArgument(Anaphore*, const MaillonParcours*)
{
    return false;
}
