#pragma once
// Whether a node may take a comparative or adverbial dependant, with the
// weighting that goes with it. It sits with the conditions because it asks
// the shared decision on an adverb of category 35 (DecisionsComplements.h).
// A null node makes it false.

class SArbre;

// A takes the comparative or adverbial B: refused for A of lexeme 1020 or
// 813, marked (any of 0x18F00000) or of category 456, for the exclusions of
// lexemes 874 and 813, of an adverb of trait 1043 before A's child 216 of
// trait 1014, of an introduced 405, an indefinite pronoun of trait 1431,
// 1433 or 1445 or an admitted adverb complement, of a conjunction 173
// beside A's child 19, of a marked B without left child 148, of a node of
// category 109 or 112 with children; then by B's traits 1026 and 1027, its
// class 586, its introducer of lexeme 921 and its right children. With
// `pondere`: the mark 0x80 of lexeme 874 is prepared for removal, x 75 %
// for A of category 286 and B of class 586, x 75 % for a B of trait 1027
// without 1026, x 65 % for an A of category 469 and a B that reads as a
// conjunction 17; without it nothing is weighed or marked.
bool AdmetComparatif(SArbre* a, SArbre* b, bool pondere);
