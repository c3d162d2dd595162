// Neutral until built: every test answers false, every search null.
#include "engine/predicates/anaphore/AccordAnaphore.h"

void DecideAccordeGenre(Anaphore*, SArbre*, CellulePhrase*) {}

void DecideAccordeNombre(Anaphore*, SArbre*) {}

bool AppliqueAntecedent(SArbre*, Anaphore*, CellulePhrase*, uint8_t, uint8_t)
{
    return false;
}

bool AppliqueGenreAntecedent(SArbre*, Anaphore*, CellulePhrase*)
{
    return false;
}

bool AppliqueNombreAntecedent(SArbre*, Anaphore*, CellulePhrase*)
{
    return false;
}

bool AppliqueAccordsAntecedent(SArbre*, Anaphore*, CellulePhrase*)
{
    return false;
}

bool AccordeAvecProposition(SArbre*)
{
    return false;
}

void PropageResolution(SArbre*) {}

void DonneReferentDeNoeud(SArbre*, const MaillonParcours*, uint32_t*, uint16_t*, uint16_t*, uint64_t*, SArbre**, char**,
                          Anaphore**)
{}

bool EstCandidatDuLien(Anaphore*, const MaillonParcours*, CellulePhrase*)
{
    return false;
}
