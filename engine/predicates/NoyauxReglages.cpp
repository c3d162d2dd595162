/*
 * Hands a node's head word to the settings-dependent word test, after refusing a null node.
 */
#include "engine/predicates/NoyauxReglages.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/SecondJeuMots.h"

bool NoyauATrait2028Ou2029SelonReglages(SArbre* noeud)
{
    return noeud != nullptr && MotATrait2028Ou2029SelonReglages(noeud->DonneNoyau());
}
