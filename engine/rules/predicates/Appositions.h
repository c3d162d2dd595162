#pragma once
// Whether a node may stand in apposition to another: A is the node that B
// would follow or qualify (the conditions pass head and dependant in the
// order their rules ask). They may weigh the candidate of the calling
// thread's analyser. A null node makes each of them false.

class SArbre;

// The indirect apposition (function 39). A not set apart by commas: true,
// except a proper noun before a B of category 113, which weighs the
// candidate x 70 % and is refused. Set apart: a coordinated relative of B
// that is not neutral, the determiner tests of A (B before it with a
// determiner of lexeme 931 or with a child 120, a determiner of degree 1 to
// 4, lexeme 696, an adjective of trait 988 ending at its head before a
// determiner of trait 1072 or 1066), the tests of a node of category 514,
// and the other exits in order; last, an undetermined noun of semantic
// trait 1711 (or trait 1127 or 1247) that has no trait-1177 or -1206
// complement 193 without determiner.
bool AdmetApposition39(SArbre* a, SArbre* b);

// Whether the apposition of B after the noun A is excluded (true): the 26
// tests of lexemes, traits, children and neighbours in order, the first
// that decides wins; `strict` adds the tests of A's other readings (trait
// 1177 with 337-345, a capitalised first name); `pondere` lets a neutral
// relative 85 of B weigh the candidate x 80 %. A written as the single
// ligature of f and i is excluded only at the sentence start.
bool ExclutApposition36ApresNom(SArbre* a, SArbre* b, bool pondere, bool strict);

// The shared core of the apposition of function 36. Refusals first (lexeme
// 1158 without children, a singular titled A before a coordination of first
// names, lexeme 1079 plural, B of trait 345); with `pondere`, one x 75 % at
// most for an A that reads as an adjective, an introducing title at the
// sentence start, a lower-case modifier 138 of B right after A, or a sense
// 1645 that only B has; then A right before B accepts; x 40 % when A's right
// edge is a proper or capitalised noun; the right part of A: admitted
// complements 137 and 85, appositions 41 after trait 1120, a detached B of
// sense 1677 ending the sentence; more than 9 words refuse, so does a
// preposition reading on the right edge; sense 1870, trait 1206 or only
// marked right children accept; else x 60 % and true.
bool AdmetApposition36(SArbre* a, SArbre* b, bool pondere);

// B in apposition after A's epithet complement (function 137). When A does
// not end at its head or B does not start at its own (unless B is a
// coordination right after the head of an A without children): every right
// child of A must be of function 137, the first one, when its entry is not
// marked, must have no children (weight x 75 %), and B's word must pass
// neither Mot::EstMarque315 nor NoyauATrait1150_1135_1152Ou1151, nor A's
// word have trait 1109. Without `complet` that is all. With it: weight x 85
// % for an A of lexeme 184; true for a B without children but determiners
// and pauses; for a B with children of functions 36 (admitted by
// AComplement36Admis), 85, 266 and 134 only: true without a right child of
// function 85, or, weight x 85 %, with one whose children are of 223 or 227
// under an A of trait 1108; true for a B of category 276 framed by
// quotation marks; else a B of trait 345 with children of function 41
// only.
bool AdmetApposition36ApresComplement137(SArbre* a, SArbre* b, bool complet);
