/*
 * Checks the head word's category and trait, then leaves the search for the quantified noun to
 * EstQuantiteAvecNomQuantifie.
 */
#include "engine/predicates/accord/NomsQuantifies.h"

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

bool EstNomTrait1421AvecNomQuantifie(SArbre* noeud)
{
    Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (mot == nullptr || !mot->EstCategorie(45, false) || !mot->ATrait(1421)) return false;
    return EstQuantiteAvecNomQuantifie(noeud);
}
