#include "engine/rules/AccordsEnAttente.h"

bool EstNoeudNominalEnAttente(SArbre* /*noeud*/)
{
    return false;
}

bool EstDesaccordGenreAvecDeterminantEpiceneEnAttente(SArbre* /*noeud*/, SArbre* /*autre*/)
{
    return false;
}
