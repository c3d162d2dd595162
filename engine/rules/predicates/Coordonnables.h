#pragma once
// What the coordination conditions ask of a node before it enters a
// coordination: whether it may be a conjunct at all, whether a conjunction
// may follow it without a pause, whether it is a plain noun or an adjective
// under a negative adverb, and the category that the coordination node
// being built takes. A null node makes each test false.

#include <cstdint>

class SArbre;

// Writes the category into the candidate's `categorie`; when the candidate
// is an enumeration (572) it keeps that category and the category goes to
// the candidate's secondary category (what the enumeration stands for).
// Off the analysis workers nothing changes.
void ChoisitCategorieCoordination(uint16_t categorie);

// The node may be a conjunct. Without `strict` a few more categories pass
// (determiners, personal and indefinite pronouns, ...).
bool PeutEtreCoordonne(SArbre* noeud, bool strict);

// A conjunction may follow the node: it does not end on a comma pause
// (a right child of function 296 ending where it ends), is no coordination
// with a child outside its conjuncts, and is not of category 124.
bool EstCoordonnableSansPause(SArbre* noeud);

// The head word is an adjective or a participle (51, 208) with a left child
// of function 23 of category 21, or whose own left child of function 23 is
// of category 21. When it holds, the new node does not inherit the
// dependant's mark 0x80.
bool EstAdjectifModifieParNegation(SArbre* noeud);

// The head word is a noun (45), not of known lexeme 938 or 926, and the
// node fails NoyauATrait1128Ou2016OuFilsGauche197.
bool EstNomSimple(SArbre* noeud);
