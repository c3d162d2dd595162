#pragma once
// The node a pronoun node stands for, as the anaphora pass resolved it.

class SArbre;
struct typLien;

// The antecedent node attached to the node's head word by the anaphora pass
// (its candidate's node: the sentence's own, or the leaf copy the candidate
// keeps), else the node itself; null for a null node. The link (the node's
// own, or null) is not needed by this answer: a pronoun's resolution is read
// from its head word.
SArbre* ResousNoeudRepresente(SArbre* noeud, const typLien* lien);
