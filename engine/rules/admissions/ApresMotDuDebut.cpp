/*
 * Finds the word before the node, then tests whether that word opens the sentence.
 */
#include "engine/rules/admissions/ApresMotDuDebut.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"

bool EstApresMotDuDebut(SArbre* noeud)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return false;
    const Mot* avant = noeud->ChercheMotPrecedent(&RappelTout, nullptr);
    if (avant == nullptr) return false;
    // Start 0 suffices; a later start can still pass through MotSuitDebutOuMarque.
    return avant->DonneDebut() == 0 || MotSuitDebutOuMarque(avant);
}
