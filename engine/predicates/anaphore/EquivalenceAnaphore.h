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
// False when ReferentsLies ties A to no candidate of another word number
// unless that candidate answers true here: A has no description, or neither
// a word linked by an attribute nor a node of trait 1370 (null node: none).
bool LieHorsDeSonMot(Anaphore* a);
bool GenresCandidatsCompatibles(Anaphore* a, Anaphore* b, bool strict);
bool EstRepriseCompatible(Anaphore* a, Anaphore* b);
// The candidate to keep of two that share a word, or null.
Anaphore* FusionneCandidats(Anaphore* a, Anaphore* b);
bool SontCoordonnables(Anaphore* a, Anaphore* b, SArbre* pronom);
// The same test with the pronoun's number already read (a walk over the
// pairs reads it once: neither the test nor a pair made changes it).
bool SontCoordonnables(Anaphore* a, Anaphore* b, SArbre* pronom, uint16_t nombrePronom);
bool UnSeulEstPersonne(Anaphore* a, Anaphore* b);

// Appends to `liste` the mother records (new AnaMere, the caller deletes
// them) of the link's node Y under its parent X: the verbal nodes of X's
// verb chain, or for a noun X the nominal records of the first node from X
// up that gives some.
void CollecteMeres(const MaillonParcours* lien, SArbre* x, SArbre* y, Liste* liste);
// Appends the nominal mother records of a node (new AnaMere, the caller
// deletes them): one per conjunct of the node and of its right complement
// 85; false, nothing appended, when the node gives none.
bool CollecteMeresNominales(SArbre* noeud, Liste* liste);
// The mother records of the two links name the same words in the same
// order, at the same start tokens for kind 1, at other ones for kind 2;
// false when the links have none.
bool MeresEgales(const MaillonParcours* l1, const MaillonParcours* l2, int sorte);
// A word of C's positions is a mother of the link (kind 2: not when the
// link's function is C's); at distance 0, at its start for kind 1, at
// another start for kind 2.
bool PositionsCommunes(Anaphore* c, const MaillonParcours* lien, int sorte);
// PositionsCommunes on X's path link, found from the root of `lien`'s path;
// false when X is not in that tree.
bool EstMemeMere(SArbre* x, const MaillonParcours* lien, Anaphore* c, int sorte);
