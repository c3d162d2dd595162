// Neutral until built: every test answers false, every search null.
#include "engine/predicates/anaphore/MotifsAnaphore.h"

bool EssaieMotif(SArbre*, const MaillonParcours*, CellulePhrase*, bool, bool, const char*, bool)
{
    return false;
}

bool MotifQuantA(const MaillonParcours*, CellulePhrase*)
{
    return false;
}

bool MotifDisloquee(bool, const MaillonParcours*, bool, CellulePhrase*)
{
    return false;
}

bool MotifRelatif(const MaillonParcours*, CellulePhrase*)
{
    return false;
}

bool MotifCoordEtAverbal(const MaillonParcours*, CellulePhrase*)
{
    return false;
}

bool MotifAttribut(const MaillonParcours*, CellulePhrase*)
{
    return false;
}

bool MotifCoordVerbale(const MaillonParcours*, CellulePhrase*)
{
    return false;
}

bool MotifCircVerbal(const MaillonParcours*, CellulePhrase*)
{
    return false;
}

bool MotifCoordETSujetSeul(const MaillonParcours*, CellulePhrase*)
{
    return false;
}

bool MotifDansCoord(const MaillonParcours*, CellulePhrase*)
{
    return false;
}

bool MotifCCircPartPresent(const MaillonParcours*, CellulePhrase*)
{
    return false;
}

bool MotifConjRelatif(const MaillonParcours*, CellulePhrase*)
{
    return false;
}

bool MotifRelatifCoord(const MaillonParcours*, CellulePhrase*)
{
    return false;
}

bool MotifCCircCataphore(const MaillonParcours*, bool, CellulePhrase*)
{
    return false;
}

bool MotifSurtout(const MaillonParcours*, CellulePhrase*)
{
    return false;
}

bool MotifPronomProposition(const MaillonParcours*, bool, CellulePhrase*)
{
    return false;
}

bool MotifSujetCoordTestsCommuns(const MaillonParcours*, SArbre*, SArbre*, CellulePhrase*)
{
    return false;
}

bool MotifCODOuCircTestsCommuns(const MaillonParcours*, SArbre*, SArbre*, CellulePhrase*, bool)
{
    return false;
}
