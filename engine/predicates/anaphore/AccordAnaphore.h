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

// Whether the pronoun N will take the gender (regleGenre), the number
// (regleNombre) of candidate C; a null candidate or node changes nothing.
void DecideAccordeGenre(Anaphore* c, SArbre* n, CellulePhrase* cellule);
void DecideAccordeNombre(Anaphore* c, SArbre* n);
// Attaches C to N's head word, keeps the link of the two sentence cells for
// the controller (Analyseur::RetientLienCellules), propagates the resolution,
// then settles gender and number (0: nothing) and files detection 22 or 30
// when N's written form cannot bear the value. True; false (nothing done)
// for a null node, head word or candidate.
bool AppliqueAntecedent(SArbre* n, Anaphore* c, CellulePhrase* cellule, uint8_t genre, uint8_t nombre);
bool AppliqueGenreAntecedent(SArbre* n, Anaphore* c, CellulePhrase* cellule);
bool AppliqueNombreAntecedent(SArbre* n, Anaphore* c, CellulePhrase* cellule);
bool AppliqueAccordsAntecedent(SArbre* n, Anaphore* c, CellulePhrase* cellule);
// The clause itself as antecedent; false for a feminine pronoun. A pronoun
// of both genders is settled masculine; the analyser's clause candidate is
// attached (none without an analyser).
bool AccordeAvecProposition(SArbre* n);
// Carries the candidate attached to N's head word into the description
// recorded for N in the current sentence's list, and the resolved gender
// into the sentence's descriptions of the same referent.
void PropageResolution(SArbre* n);
// The referent of node N for its recorded description; every output may be
// null; *texte is a new string owned by the caller.
void DonneReferentDeNoeud(SArbre* n, const MaillonParcours* lien, uint32_t* noMot, uint16_t* categorieMot,
                          uint16_t* categorieNoeud, uint64_t* drapeaux, SArbre** copie, char** texte,
                          Anaphore** attache);
// C is the link's node itself: a candidate of the current sentence on the
// node's word, at the node's or its head word's tokens, or at the same
// occurrence of its text in the cell under a secondary description.
bool EstCandidatDuLien(Anaphore* c, const MaillonParcours* lien, CellulePhrase* cellule);
