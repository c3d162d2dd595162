#pragma once
// The checks that the rules of complements and of adverbs before an
// adjective call on a pair of nodes: a complement that repeats its
// governor's meaning, «beaucoup» where «bien» or «très» is expected, and
// the node test of the rule of function 193.

#include <cstdint>

class SArbre;
struct typCadreNoeud;

// The complement, the link's node, against its governor G; `introducteur`
// is the complement's preposition (or null). The first detection ends it.
void SignalePleonasmeComplement(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* introducteur);
// The adverb D (lexeme 111, «beaucoup») before the word G it modifies.
void SignaleEmploiBeaucoup(SArbre* modifie, SArbre* adverbe);
// The node's head word has the meaning trait 1783 without the lexical trait
// 1212; with `avecFils` the node also has a right child of function 194.
bool NoyauASemantique1783SansTrait1212(SArbre* noeud, bool avecFils);
