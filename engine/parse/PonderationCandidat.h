#pragma once
// What the rule conditions and the predicates do to the candidate node that
// the analyser of the calling thread is building (its candidate state,
// DonneCandidatCourant): its weight and the marks it will receive. Off the
// analysis workers and for dictionary clients (no current analyser) they
// change nothing.

#include <cstdint>

class SArbre;

// A weight weighed by a percentage: floor(floor(p x 128 / 100) x weight /
// 128); 0 for a percentage of 0 or less, the weight itself for 100 or more
// (a weighting never raises a weight).
uint8_t PoidsPondere(uint8_t poids, int pourcentage);

// When `applique`, weighs the candidate's weight by the percentage.
void PondereCandidat(int pourcentage, bool applique);

// When the node is compatible with the mark (for mark 512, its first mark
// word must also have bit 0x80), ORs the mark into the first mark word the
// candidate will receive: true; otherwise false.
bool AjouteMarqueSiCompatible(uint64_t marque, SArbre* noeud);

// ORs the marks into the candidate's first removal mask (the marks the new
// node will not inherit).
void AjouteMarquesARetirer(uint64_t marques);

// ORs the marks into the candidate's second removal mask (the second-word
// marks the new node will not inherit).
void AjouteMarquesSecondairesARetirer(uint64_t marques);

// The category of the node that the candidate will build.
void MetsCategorieCandidat(uint16_t categorie);

// ORs the marks into the second mark word the candidate will receive: true.
// False with nothing changed when the marks have bit 0x2000 and the node has
// a child of function 270 (sujet) that precedes it or whose node category is
// outside category class 633.
bool AjouteMarquesSecondaires(uint64_t marques, SArbre* noeud);
