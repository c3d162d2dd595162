#pragma once
// The searches for the node that governs a node's agreement, from the link
// of a tree walk (MaillonParcours): the subject of a verb or of an
// infinitive, the noun a participle or an adjective complements, what a
// relative pronoun stands for. An answer is recorded on the node's head
// word as its referent (SArbre::MetsReferent), so that a second question
// about the same node is answered from it, whatever changed around it in
// between.
//
// The searches call one another up and down the path of links; a subject
// search asked again for the link it is resolving (a personal-pronoun
// subject that governs itself through its own verb, or an infinitive under
// a function-11 child asked again under the same parent) answers null, so
// that the node governs itself. Every search accepts null links and nodes
// (null, false).

#include <cstdint>

class SArbre;
struct MaillonParcours;

// The node whose agreement X follows; X itself when nothing else applies.
// `lien` is the link of X's parent (null: none).
SArbre* DonneControleurNoeud(SArbre* x, const MaillonParcours* lien);
// The subject that governs the link's node, or null; recorded on the node.
SArbre* DonneSujetEffectif(const MaillonParcours* lien);
// The controller found through a semantic code 2787 to 2795 of X: n the
// node asked about, x its parent, v x's link, code the semantic code, lien
// n's link.
SArbre* DonneControleurParSemantique(SArbre* n, SArbre* x, const MaillonParcours* v, uint16_t code,
                                     const MaillonParcours* lien);
// The controller of the link's node by the link's syntactic function.
SArbre* DonneControleurDuMaillon(const MaillonParcours* lien);
// The node that the link's node is tied to for agreement, or null.
SArbre* DonneNoeudDesigne(const MaillonParcours* lien);
// The antecedent of a relative pronoun, recorded on it (flagged 0x400000
// when it disagrees with the pronoun); the link's node itself when it is
// not a relative pronoun; null when none is found.
SArbre* DonneAntecedentPronomRelatif(const MaillonParcours* lien);
// The antecedent of a relative pronoun node as DonneAntecedentPronomRelatif
// finds it, the node itself when none is found (never null for a node).
SArbre* ChercheAntecedentRelatif(SArbre* noeud, const MaillonParcours* lien);
// The subject that the link's dependant refers to: the child of function 270
// of its right child of function 80; null otherwise (the search up the link
// chain by the link's function is not given here).
SArbre* DonneSujetDuLien(const MaillonParcours* lien);
// The controller of X through entry `indice` (0 to 14) of the lexicon's
// table of relation functions (TableFonctionsRelations); `v` is X's link.
// `indiceSortie` receives the index used (0 when a subject is taken for
// entry 1 and `valeurB` is neither 2 nor 3); `valeurA` is not read. Null
// for an index outside the table and whenever the answer would be X.
SArbre* DonneControleurParIndex(SArbre* x, int indice, const MaillonParcours* v, int* indiceSortie, int valeurA,
                                int valeurB);
