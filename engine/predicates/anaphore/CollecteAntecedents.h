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
// node qualifies.
void CollecteAntecedent(const MaillonParcours* lien, Liste* liste, CellulePhrase* cellule);
bool EstAntecedentPossible(const MaillonParcours* lien);
// The description of the link's node; in pronoun mode (collecte false) it
// is wrapped in a new owning Anaphore registered with the analyser, given
// through *anaphore. Null when the node is excluded.
Antecedent* CreeAntecedent(const MaillonParcours* lien, CellulePhrase* cellule, bool collecte, bool coordination,
                           Anaphore** anaphore = nullptr);
int32_t CalculeScoreBase(const MaillonParcours* lien, uint8_t drapeaux, SArbre* complement);
void AjusteScoreBaseParComplement(SArbre* n, int32_t* score, uint16_t fonction, SArbre* parent, SArbre* complement);
void AjusteScoreBaseParVerbe(const MaillonParcours* lien, int32_t* score);
void AjusteScoreBaseParCondition(const MaillonParcours* lien, int32_t* score);
bool DesignentMemeReferent(SArbre* a, SArbre* b, bool rapide, const MaillonParcours* lien);
bool SontCoreferentsParPosition(SArbre* a, SArbre* b, const MaillonParcours* lien);
