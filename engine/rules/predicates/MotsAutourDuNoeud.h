#pragma once
// The word tests of the rule conditions on the words around a node: a
// reading just before its first word (ending where it starts), just after
// its last word (starting where it ends), passes the test. False for no
// node or no head word.

#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/RecherchesMots.h"

class Mot;

template <bool (*F)(const Mot*)>
bool MotAvantSatisfait(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneNoyau() != nullptr &&
           noeud->ChercheMotPrecedent(&Rappel<F>, nullptr) != nullptr;
}

template <bool (*F)(const Mot*)>
bool MotApresSatisfait(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneNoyau() != nullptr &&
           noeud->ChercheMotSuivant(&Rappel<F>, nullptr) != nullptr;
}
