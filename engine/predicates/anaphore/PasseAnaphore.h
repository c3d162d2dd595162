#pragma once
// The resolution of the pronouns of a finished tree: the walk callback, the
// resolvers by pronoun kind and the scored search they fall back on.

class CellulePhrase;
class SArbre;
struct EnregistrementAntecedents;
struct MaillonParcours;

void TraiteNoeudAnaphorique(SArbre* noeud, const MaillonParcours* lien, bool confiance,
                            EnregistrementAntecedents* contexte);
bool ResoutPronomDeuxiemePersonne(const MaillonParcours* lien, CellulePhrase* cellule);
bool ResoutPronomSujet(const MaillonParcours* lien, CellulePhrase* cellule, bool confiance);
bool ResoutPronomObjet(const MaillonParcours* lien, bool proposition, CellulePhrase* cellule, bool confiance);
bool ChercheAntecedent(const MaillonParcours* lien, bool objet, CellulePhrase* cellule, bool confiance, bool applique);
