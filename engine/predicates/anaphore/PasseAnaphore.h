#pragma once
// The resolution of the pronouns of a finished tree: the walk callback, the
// resolvers by pronoun kind and the scored search they fall back on, and the
// two entries that the sentence passes call on each frame of their walks.

#include <cstdint>

class CellulePhrase;
class Liste;
class SArbre;
struct EnregistrementAntecedents;
struct MaillonParcours;
struct typCadreNoeud;

void TraiteNoeudAnaphorique(SArbre* noeud, const MaillonParcours* lien, bool confiance,
                            EnregistrementAntecedents* contexte);
bool ResoutPronomDeuxiemePersonne(const MaillonParcours* lien, CellulePhrase* cellule);
bool ResoutPronomSujet(const MaillonParcours* lien, CellulePhrase* cellule, bool confiance);
bool ResoutPronomObjet(const MaillonParcours* lien, bool proposition, CellulePhrase* cellule, bool confiance);
bool ChercheAntecedent(const MaillonParcours* lien, bool objet, CellulePhrase* cellule, bool confiance, bool applique);

// The combined candidates (pairs of coordinated candidates) one scored
// search makes at most: the pairs are quadratic in the candidates; below
// the limit the search is unchanged.
constexpr int kMaxCandidatsCoordonnes = 256;

// The entries of the sentence passes (PassesPhrase): the frame's path as
// links, then TraiteNoeudAnaphorique or CollecteAntecedent. The resolution
// copies the path only for a node that TraiteNoeudAnaphorique's first steps
// keep (they read the node, its parent's node and its function alone), and
// answers as TraiteNoeudAnaphorique on the whole path would; the collection
// copies it only for a coordination or a node that PremiersTestsAntecedent
// keeps, and appends what CollecteAntecedent on the whole path would.
void ResoutAntecedentsCadre(SArbre* noeud, const typCadreNoeud* cadre, bool confiance,
                            EnregistrementAntecedents* contexte);
void RecenseAntecedentCadre(const typCadreNoeud* cadre, Liste* liste, CellulePhrase* cellule);

// For every thread: the scored search's own lists take their cells from an
// arena of the thread, given back at the end of each search (true, the
// default), or from the heap (false); the search answers the same either way.
void MetsCellulesEnTas(bool enTas);
// The bytes of the calling thread's arena of search cells in use (those of
// its blocks less the free part of the current one): the same before and
// after a search.
uint64_t DonneOccupationCellulesEnTas();
