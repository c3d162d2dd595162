#pragma once
// The description of what a node does in its sentence, composed for the
// analysis display and attached to the node's head word: "élément
// coordonné; " for a coordination or a node with a coordinated child, the
// clause a verb heads, the text of its function's builder, and the
// antecedent note of a pronoun.

class SArbre;
class Tas;
struct typLien;

// Composes the description of the node of `lien` (`noeud`) and attaches it
// to the node's head word, after the word's earlier description and "; "
// when it has one; the packed texts go to the pool. Nothing for function
// 10, a null node or link, a node without a head word, or without a pool.
void DecrisFonctionNoeud(SArbre* noeud, const typLien* lien, Tas* tas);
