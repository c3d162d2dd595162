/*
 * Neither function reads its parameters: the first has no effect, the second answers false
 * throughout.
 */
#include "engine/rules/ComplementsDeNomEnAttente.h"

void SignalePleonasmeComplementEnAttente(const typCadreNoeud* /*lien*/, SArbre* /*gouverneur*/,
                                         SArbre* /*introducteur*/)
{}

bool NoyauASemantique1783SansTrait1212EnAttente(SArbre* /*noeud*/, bool /*avecFils*/)
{
    return false;
}
