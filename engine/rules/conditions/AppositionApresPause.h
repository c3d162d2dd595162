#pragma once
// Whether an apposition after a comma pause is refused. It sits with the
// conditions because it asks the shared decision on a noun complement
// (DecisionsComplements.h). A null B makes it false (nothing refused).

class SArbre;

// True (refused) when A, given, precedes B and a node of A's right edge
// takes B as its noun complement; for a B of category 109 after an A that is
// no interjection; for a proper noun B set apart by its mark 0x100000,
// ending with a comma or with right children other than 194; for a B
// ending the sentence after an A of a category other than 1 and 35 when B
// carries mark 0x100000 or, with `virgule`, a comma follows B. Then, A given
// or not: the lexemes 185 and 1020, a non-digit cardinal determiner, a child
// 184, a noun of trait 1703 or 2084 with a left child 197, the left
// children 290, 232, 189 and 259 and the right ones 206, 39 and 248 of B,
// trait 1207 without a right child 193, an adjective other than lexeme 515,
// a proper noun of trait 1218; else whether B reads as a first name without
// indicators.
bool RefuseAppositionApresPause(SArbre* a, SArbre* b, bool virgule);

// The node's determiner (left child of function 110) is a cardinal not in
// digits, other than lexeme 1137; false for no node.
bool DeterminantEstCardinalNonChiffre(SArbre* noeud);
