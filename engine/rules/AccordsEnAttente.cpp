/*
 * Returns false whatever the two nodes are, without reading either.
 */
#include "engine/rules/AccordsEnAttente.h"

bool EstDesaccordGenreAvecDeterminantEpiceneEnAttente(SArbre* /*noeud*/, SArbre* /*autre*/)
{
    return false;
}
