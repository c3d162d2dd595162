/*
 * Judges the head by its last node alone, from the word categories of that node's head word.
 */
#include "engine/rules/admissions/ComplementDeExclu.h"

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

bool ComplementDeLaisseAuMotProche(SArbre* tete, SArbre* dependant, bool /*option*/)
{
    if (tete == nullptr || dependant == nullptr) return false;
    SArbre* dernier = tete->DonneDernierNoeud();
    const Mot* mot = dernier != nullptr ? dernier->DonneNoyau() : nullptr;
    // A head that is its own last node has no nearer word to yield to, so it keeps the complement.
    if (mot == nullptr || dernier == tete) return false;
    return mot->EstCategorie(45, false) || mot->EstCategorie(68, false) || mot->EstCategorie(69, false) ||
           mot->EstCategorie(71, false);
}
