#pragma once
// Node tests written by hand that run several steps: the mood and tense
// concordance of two clauses (which weighs the candidate), the signal of an
// expression used without the negation it expects, and the comparisons of a
// pronoun determiner or an adjective with a neighbouring node. Each is false
// for no node.

class SArbre;
struct MaillonParcours;

// Clause A (at the sentence start, with a subject) and clause B (node
// category 469, at the sentence end), both in the indicative, subjunctive
// or conditional. The moods are checked unless A's verb is in the
// indicative and the two verbs share a tense or are the imperfect then the
// simple past: a conditional calls for a conditional, or a subjunctive of
// tense 2 in B; a subjunctive for tense 2 in A and a conditional in B; any
// other mood fails. A coordination B must be of kind 4. Then the candidate
// is weighed by 85 % (and 75 % more for a coordination), and by 75 % unless
// A's rightmost descendant is lexeme 1112, which fails. The weighing is
// done only when `applique`; the answer is the same either way. False when
// either clause has no verbal node.
bool ConcordanceDesPropositions(SArbre* a, SArbre* b, bool applique);

// An expression that expects the negation particle, used without it: the
// weight of the node at the root end of the walk's link chain is scaled by
// 80 % (nothing without a link or a node there); then, unless the setting
// tolereNeManquant is set, detection 87 (type 26, gravity 2, category 532,
// flags 1) is raised on the node with its message. The message context is
// the function's own and is released on every path, an exception thrown by
// the detection included.
void SignaleContexteNegatifAttendu(SArbre* noeud, const MaillonParcours* maillon);

// A precedes B; A (or another reading over its span) is lexeme 252 or 212;
// B (or another reading over its span) is a conjugated form, a plural one
// only in the third person outside the future; B has a left determiner
// (function 110) whose head word or another reading over its span is a
// personal pronoun (148); true when that determiner's gender or number
// shares no bit with those of B's head word's written form. A mask of 0
// (not known) never disagrees.
bool DeterminantPronomDiscordantApresLexie252(SArbre* a, SArbre* b);

// B without the discourse marks 0x18F00000, and A's rightmost descendant an
// adjective with trait 2529 of value 128 or lexeme 287; else, for A of node
// category 208 without right dependants, another reading over A's span that
// is such an adjective.
bool EstAdjectif2529OuLexie287EnFin(SArbre* a, SArbre* b);
