/*
 * Compares the last word of the head with its head word and answers from the category of that last
 * word.
 */
#include "engine/rules/admissions/InfinitifApresParticipe.h"

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

bool InfinitifLaisseAuParticipeProche(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    SArbre* dernier = tete->DonneDernierNoeud();
    const Mot* mot = dernier != nullptr ? dernier->DonneNoyau() : nullptr;
    // The words are compared as well as the nodes, because a last node distinct from the head may
    // still carry the head's own word.
    if (mot == nullptr || dernier == tete || mot == tete->DonneNoyau()) return false;
    return mot->EstCategorie(205, false) || mot->EstCategorie(208, false);
}
