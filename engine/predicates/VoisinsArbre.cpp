/*
 * Matches a word against a tree node by intersecting gender and number masks, so an ambiguous 3
 * agrees with either value.
 */
#include "engine/predicates/VoisinsArbre.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"

bool MotEstNomAccordeAvecArbre(const Mot* mot, SArbre* noeud)
{
    if (noeud == nullptr || !MotEstNom45HorsTraits1223a1227EtLexie926(mot)) return false;
    return (mot->DonneGenre() & noeud->DonneGenre()) != 0 && (mot->DonneNombre() & noeud->DonneNombre()) != 0;
}
