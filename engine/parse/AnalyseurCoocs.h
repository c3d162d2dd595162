#pragma once
// What the analyser does with the cooccurrence sets of its nodes: attempts of
// the relation kinds of a head's set on a dependant, the re-attachment of a
// node's right children to another node (and of a dependant under verbal
// right children), and the search of the chart for a node equal to a
// combination about to be built. Everything runs on the analysing thread
// with that thread's analyser and candidate state.

#include <cstdint>

class Liste;
class Mot;
class SArbre;
class SCoocs;
class Tas;
struct RegleBinaire;
struct typFils;

// The set's kind mask meets the mask (the node must have a set).
bool ASorteCoocsSans(const SArbre* noeud, uint16_t masque);

// Tries every relation kind open in the head's set, from kind 0 upward, each
// from the same candidate state. Without `liste` the rule's condition must
// accept the pair first and the nodes are filed in the chart; with it they
// are made unique and appended. A node built with a candidate factor of at
// least 96 marks its kind satisfied in the analyser (bit 64 for the kinds 6,
// 12 and 13). Answers the number of nodes built.
int EssaieCooccurrences(SArbre* tete, SArbre* dependant, const RegleBinaire* regle, Tas* tas, uint8_t sorteAttachement,
                        Liste* liste);

// In the pair step an attempt of a cooccurrence attachment asks the head's
// dictionary before the rule base's filter where the order changes nothing
// but what no one reads (SArbre::AttacheParCooccurrenceSelonRegle). On by
// default; off, every attempt asks the filter first as the attachment does
// (for the tests that compare the two).
void MetsDicoAvantFiltre(bool actif);
// The attempts the dictionary refused so on the calling thread.
uint64_t DonneNbRefusDicoAvantFiltre();
// The tests of SArbre::AttacheParCooccurrenceSelonRegle that refuse the
// search of plain dependant `d` (SArbre's own search) in head `tete`'s set
// `coocs` under kind `sorte` before it is made, in the order it asks them:
// a kind the set refuses at once (SCoocs::RefuseRelationDEmblee); in the
// pair step (`mode` 1) a relation the dictionary refuses without a test
// once past the filter (SCoocs::RefuseApresFiltreSansTest), then, with
// MetsDicoAvantFiltre on, the dictionary's test where it may run before
// the filter (SCoocs::TestDicoSansEffetHorsCandidat), the candidate put
// back after it. True when one refuses: the search would answer null.
bool RefuseCooccurrenceAvantRecherche(SCoocs* coocs, SArbre* tete, SArbre* d, int sorte, uint8_t mode);
// A coordination's attachment of a plain dependant by cooccurrence stops
// its walk at a conjunct where the head's own attachment would refuse the
// search in that conjunct's set before it is made
// (RefuseCooccurrenceAvantRecherche), without the search
// (Coordonnant::AttacheParCooccurrenceSelonRegle). On by default; off,
// every conjunct searches its set (for the tests that compare the two).
void MetsRefusConjointTeteSansRecherche(bool actif);
// The walks stopped so on the calling thread.
uint64_t DonneNbRefusConjointTeteSansRecherche();
// A plain head's attachment of a coordinated dependant by cooccurrence is
// refused without the dependant's search where that search would end at
// the dependant's first conjunct because RefuseCooccurrenceAvantRecherche
// refuses it there: that step of the search's walk alone is made
// (SArbre::AttacheParCooccurrenceSelonRegle). On by default; off, the
// search is made (for the tests that compare the two).
void MetsRefusPremierConjointDependant(bool actif);
// The attachments refused so on the calling thread.
uint64_t DonneNbRefusPremierConjointDependant();

// For every node of `nouveaux`: a copy of `noeud` in which `fils` is replaced
// by it (the weight rescaled), made unique and appended to `sortie`.
void RemonteRattachements(SArbre* noeud, SArbre* fils, Tas* tas, Liste* nouveaux, Liste* sortie);
// Files every node of the list in the chart, each after the candidate state
// is put back to `sauve` (null: as it is).
struct EtatCandidat;
void RemonteRattachementsDansTableau(Liste* liste, const EtatCandidat* sauve);

// Re-attaches the right children of `noeud` to `autre` (used by the rule
// check); stops at the first child whose cooccurrence re-attachment added
// nodes to the chart. Nothing for a coordination.
void RattacheFilsDroits(SArbre* noeud, SArbre* autre, const RegleBinaire* regle, Tas* tas, uint8_t octet);
// The rule applied to every re-attachment of `dependant` under a verbal
// right child of `noeud`; the nodes are filed in the chart.
void AppliqueRattachements(SArbre* noeud, SArbre* dependant, const RegleBinaire* regle, Tas* tas, uint8_t octet);

// The search record of an existing combination: the node sought ends at
// `fin`, has `noyau` as head word (when given), `dependant` as its outermost
// left child (right side: last child) and the `nbFils` entries of `fils` as
// its other children, and weighs at least `poidsMin`.
struct CadreCombinaison {
    SArbre* dependant = nullptr;
    int fin = 0;
    Mot* noyau = nullptr;
    const typFils* fils = nullptr;
    int nbFils = 0;
    uint32_t poidsMin = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    SArbre* autre = nullptr;
    bool droite = false;
};
bool CompareCombinaison(SArbre* noeud, const CadreCombinaison* cadre);
// The left-side search for an existing combination of `dependant` with
// `noeud`, whose entries are the `nbFils` of `fils`: the dependant takes the
// place of each of the first `nbTete` entries in turn (searched at that
// entry's start), then the rest is searched at `debutNoyau` (none when
// negative), `noyau` (when given) being the head word the node must have;
// then down the right edge of `noeud`.
SArbre* ChercheCombinaisonParDebuts(SArbre* noeud, SArbre* autre, SArbre* dependant, uint32_t facteur, uint16_t x,
                                    uint16_t y, Mot* noyau, const typFils* fils, int nbFils, int nbTete,
                                    int debutNoyau);
// One child entry's step of the narrowing of a cooccurrence set through the
// children of `tete`: the set searched by the child under the relation code
// of its function (a function of code 15 leaves the set as it is).
SCoocs* FiltreCoocsParEntree(SArbre* tete, const typFils& entree, SCoocs* coocs, Tas* tas);
// Down the right edge of `noeud`: the outermost right child (null: none, or
// marked in strict mode) when the search does not go on below it.
SArbre* ChercheCombinaisonSurBord(SArbre* noeud, SArbre* autre, SArbre* dependant, uint32_t facteur, uint16_t x,
                                  uint16_t y, bool strict);
// The right-side search asked of the outermost left child of `noeud`.
SArbre* ChercheCombinaisonExistanteGauche(SArbre* noeud, SArbre* autre, SArbre* dependant, uint32_t facteur, uint16_t x,
                                          uint16_t y);
