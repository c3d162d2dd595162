#pragma once
// The collection of the antecedents of a finished tree: which nodes may be
// an antecedent, the description recorded for each, its base salience and
// whether two nodes designate the same referent.

#include <cstdint>

class Anaphore;
class Antecedent;
class CellulePhrase;
class Liste;
class SArbre;
struct MaillonParcours;

// Walk callback: appends the link's node's description to `liste` when the
// node qualifies and its base salience is not negative.
void CollecteAntecedent(const MaillonParcours* lien, Liste* liste, CellulePhrase* cellule);
// For every thread: a node of negative base salience gets no label and
// no record (true, the default), or its record is made by CreeAntecedent and
// deleted (false); the list and the tree end the same either way.
void MetsCollecteCourte(bool courte);
bool EstAntecedentPossible(const MaillonParcours* lien);
// The first tests of EstAntecedentPossible, which read a node with a head
// that is no coordination, the function of its link and its parent's node
// (null at the root) alone; false: the node is refused. The node is kept
// when they and CollecteAntecedentApresPremiersTests's tests pass.
bool PremiersTestsAntecedent(SArbre* x, uint16_t f, SArbre* p);
// CollecteAntecedent on the link of such a node that PremiersTestsAntecedent
// kept: the tests after them, then the description; the list and the tree
// end as with CollecteAntecedent.
void CollecteAntecedentApresPremiersTests(const MaillonParcours* lien, Liste* liste, CellulePhrase* cellule);
// The description of the link's node; in pronoun mode (collecte false) it
// is wrapped in a new owning Anaphore registered with the current analyser,
// given through *anaphore (without an analyser nothing is made). Null when
// the node is excluded.
Antecedent* CreeAntecedent(const MaillonParcours* lien, CellulePhrase* cellule, bool collecte, bool coordination,
                           Anaphore** anaphore = nullptr);
int32_t CalculeScoreBase(const MaillonParcours* lien, uint8_t drapeaux, SArbre* complement);
void AjusteScoreBaseParComplement(SArbre* n, int32_t* score, uint16_t fonction, SArbre* parent, SArbre* complement);
void AjusteScoreBaseParVerbe(const MaillonParcours* lien, int32_t* score);
void AjusteScoreBaseParCondition(const MaillonParcours* lien, int32_t* score);
// The determiner (left child of function 110) of the node: trait 1072 with
// the value 32 or 4 of trait 442; the value found (4 before 32) written to
// *valeur, false and *valeur untouched for neither; trait 1068.
bool DeterminantTrait1072Valeur32(SArbre* n);
bool DeterminantTrait1072Valeur4(SArbre* n);
bool ValeurDeterminantTrait1072(SArbre* n, uint8_t* valeur);
bool DeterminantATrait1068(SArbre* n);
// The left epithet (function 138, else 137) has trait 2050.
bool EpitheteGaucheATrait2050(SArbre* n);
// Whether two nodes designate one referent (null nodes: true).
bool DesignentMemeReferent(SArbre* a, SArbre* b, bool rapide, const MaillonParcours* lien);
bool SontCoreferentsParPosition(SArbre* a, SArbre* b, const MaillonParcours* lien);
