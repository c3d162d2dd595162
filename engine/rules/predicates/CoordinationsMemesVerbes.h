#pragma once
// The coordination of the same verb with the same subject («il rit et il
// rit»): the attachment predicates refuse every relation under it, and the
// cooccurrence conditions of the rule base ask it too.

class SArbre;

// The coordination gate: the node is a coordination of at least two
// conjuncts whose first two have head words of the same lexeme, share a
// mood bit, a tense bit and a person bit, and both have a subject (function
// 270; the second's entry not skipped, flag 0x200) whose head words are of
// the same lexeme and whose genders intersect. A coordination of the same
// verb with the same subject takes no relation of its own. False for a
// plain node or no node.
bool CoordinationDeMemesVerbesEtSujets(SArbre* noeud);
