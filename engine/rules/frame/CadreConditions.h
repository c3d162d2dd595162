#pragma once
// The helpers that the rule conditions share to write the candidate node of
// the calling thread's analyser (its candidate state): marks given, withheld
// or removed, the category of the new node and weightings. The weight and
// the plain mark adders (PondereCandidat, AjouteMarqueSiCompatible,
// AjouteMarquesSecondaires) are those of engine/parse/PonderationCandidat.h.
// Off the analysis workers (no current analyser) they change nothing.

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"

class SArbre;

// For a node of category 469, mark 0x8000 must be taken (false otherwise,
// nothing changed). Then, with `verbe`, the new node's category becomes 151
// (verbe); without it, weight x 85 %. True. False for no node.
bool AjouteMarque0x8000OuVerbe(SArbre* noeud, bool verbe);
// The two forms of AjouteMarque0x8000OuVerbe.
bool AjouteMarque0x8000EtPondere85(SArbre* noeud);
bool AjouteMarque0x8000EtCategorieVerbe(SArbre* noeud);

// ORs the marks into the first-word marks of the dependant that the new
// node must not inherit.
void AjouteMarquesNonHeritees(uint64_t marques);

// When the sentence's flag byte has the bit 0x08, ORs 4 into the second mark
// word the new node receives: true; otherwise false.
bool AjouteMarqueSecondaire4SiDrapeauPhrase8();

// When the node's second mark word has 0x2000000 and `autre` is given: the
// mark is removed from the new node's second mark word when both gender
// masks are equal and not 3, or when NoyauATrait2028Ou2029SelonReglages
// holds on the node (true); otherwise false. True in every other case;
// false for no node.
bool RetireMarque0x2000000SiGenreAccorde(SArbre* noeud, SArbre* autre);

// The category of the new node from the node's category, after a
// preposition of category 5, of category 6 or neither (the head word of
// `autre`, which may be null).
void ChoisitCategorieResultatSelonPreposition(SArbre* noeud, SArbre* autre);

// Weight x 70 % when the pair's cooccurrence nodes include kind 4 (bit
// 0x10), then x 80 % for the kinds of bit 0x40, both only with `applique`.
// Always true.
bool PondereSelonCooccurrencesPaire(SArbre* noeud, SArbre* autre, bool applique);

// The node's verbal number: the auxiliary's for a compound form (not of
// node category 276), else the node's own; 0 for no node.
uint16_t DonneNombreVerbal(SArbre* n);
