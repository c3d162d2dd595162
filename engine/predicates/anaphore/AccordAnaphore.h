#pragma once
// The agreement step of the anaphora pass: what a pronoun takes from the
// antecedent chosen for it, attaching the antecedent to the pronoun,
// carrying the resolution into the description recorded for the pronoun,
// settling its gender and number and reporting the forms that cannot bear
// them.

#include <cstdint>

class Anaphore;
class CellulePhrase;
class SArbre;
struct MaillonParcours;

void DecideAccordeGenre(Anaphore* c, SArbre* n, CellulePhrase* cellule);
void DecideAccordeNombre(Anaphore* c, SArbre* n);
// Gender and number 0 settle nothing; true.
bool AppliqueAntecedent(SArbre* n, Anaphore* c, CellulePhrase* cellule, uint8_t genre, uint8_t nombre);
bool AppliqueGenreAntecedent(SArbre* n, Anaphore* c, CellulePhrase* cellule);
bool AppliqueNombreAntecedent(SArbre* n, Anaphore* c, CellulePhrase* cellule);
bool AppliqueAccordsAntecedent(SArbre* n, Anaphore* c, CellulePhrase* cellule);
// The clause itself as antecedent; false for a feminine pronoun.
bool AccordeAvecProposition(SArbre* n);
void PropageResolution(SArbre* n);
// The referent of node N for its recorded description; every output may be
// null; *texte is a new string owned by the caller.
void DonneReferentDeNoeud(SArbre* n, const MaillonParcours* lien, uint32_t* noMot, uint16_t* categorieMot,
                          uint16_t* categorieNoeud, uint64_t* drapeaux, SArbre** copie, char** texte,
                          Anaphore** attache);
bool EstCandidatDuLien(Anaphore* c, const MaillonParcours* lien, CellulePhrase* cellule);
