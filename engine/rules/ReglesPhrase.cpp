#include "engine/rules/ReglesPhrase.h"

void InitialiseReglesPhrase() {}

void AppliqueReglesDeFonctions1(SArbre* /*racine*/, const uint8_t* /*fonctionsPresentes*/, bool /*passe*/) {}

void AppliqueReglesDeFonctions2(SArbre* /*racine*/, const uint8_t* /*fonctionsPresentes*/, bool /*passe*/) {}

void VerifieNoeudPremierePasse(SArbre* /*noeud*/, void* /*cadre*/, bool /*passe*/) {}

void VerifieNoeudSecondePasse(SArbre* /*noeud*/, void* /*cadre*/, bool /*passe*/) {}

void VerifieNoeudDernierePasse(SArbre* /*noeud*/, void* /*cadre*/, bool /*passe*/) {}

void VerifiePhraseEntiere(SArbre* /*racine*/) {}
