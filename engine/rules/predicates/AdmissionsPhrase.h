#pragma once
// The admissions that the sentence-level rules give the rule conditions:
// whether a node accepts a dependant under a syntactic function, and the
// participle admission of a verb. The sentence-level rules are not planned
// yet: the function admission applies the steps known of it, and the
// participle admission answers through an installed test, false without
// one. A null node makes each test false.

#include <cstdint>

class SArbre;

// Whether the node accepts a dependant of the function. True when the head
// word is known lexeme 1056 with its attribute 475 before its indirect
// object (EstLexie1056AvecAttribut475 without the bool) or the node is of
// category 297; true for the categories 551 and 325; then false when the
// node has a right child of function 64 of category 407, else true. (The
// node's own admission query for a function and the validation of its
// cooccurrence candidates, which may decide before, are not known here:
// they never answer.)
bool FonctionAdmiseParNoeud(SArbre* noeud, uint16_t fonction);

// The participle admission of a verb node under its own category.
using TestVerbeParticipeAdmis = bool (*)(SArbre* noeud);
// Installed for the whole program (null: none). Installing is atomic.
void InstalleEstVerbeParticipeAdmis(TestVerbeParticipeAdmis test);
// The installed test on the node; false without one (no participle is
// admitted on a test that does not exist).
bool EstVerbeParticipeAdmis(SArbre* noeud);
// Whether a test is installed: without one, EstVerbeParticipeAdmis answers
// false for every node.
bool EstVerbeParticipeAdmisInstalle();
