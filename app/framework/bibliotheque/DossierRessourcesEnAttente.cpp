/*
 * The environment is read again at each call, and an empty ELVORIN_DATA counts as unset.
 */
#include "app/framework/bibliotheque/DossierRessourcesEnAttente.h"

#include <cstdlib>

std::string DonneDossierRessourcesFrameworkEnAttente()
{
    if (const char* v = std::getenv("ELVORIN_DATA"); v != nullptr && *v != 0) return v;
    return ELVORIN_DONNEES_BIBLIOTHEQUE;
}
