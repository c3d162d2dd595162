#pragma once
// Whether two candidate antecedents stand for the same referent, can be
// merged or coordinated, and the mother records of a link (the nodes a
// candidate may be a part of).

#include <cstdint>

class Anaphore;
class Liste;
class SArbre;
struct MaillonParcours;

bool MemeReferent(Anaphore* a, Anaphore* b, bool rapide);
bool ReferentsLies(Anaphore* a, Anaphore* b, bool rapide);
bool GenresCandidatsCompatibles(Anaphore* a, Anaphore* b, bool strict);
bool EstRepriseCompatible(Anaphore* a, Anaphore* b);
// The candidate to keep of two that share a word, or null.
Anaphore* FusionneCandidats(Anaphore* a, Anaphore* b);
bool SontCoordonnables(Anaphore* a, Anaphore* b, SArbre* pronom);
bool UnSeulEstPersonne(Anaphore* a, Anaphore* b);

// Appends the mother records (AnaMere, owned by the list) of a link's
// nodes X and Y.
void CollecteMeres(const MaillonParcours* lien, SArbre* x, SArbre* y, Liste* liste);
// Appends the nominal mother records of a node; false when the node gives
// none.
bool CollecteMeresNominales(SArbre* noeud, Liste* liste);
bool MeresEgales(const MaillonParcours* l1, const MaillonParcours* l2, int sorte);
bool PositionsCommunes(Anaphore* c, const MaillonParcours* lien, int sorte);
// A walk from X and its link meets a link on which PositionsCommunes holds.
bool EstMemeMere(SArbre* x, const MaillonParcours* lien, Anaphore* c, int sorte);
