#pragma once
// The weightings that the conditions of complement rules call: they scale
// the candidate's weight (PondereCandidat, multiplying with the condition's
// own weightings) by the head, the dependant, their neighbours and the
// cooccurrence nodes already built for the pair (Analyseur::
// DonneSortesSatisfaites: bit k for kind k, bit 6 for kinds 6, 12 and 13;
// word 0 for all, word 1 for the lexicalised ones; both 0 off the analysis
// workers). Some also refuse; ChoisitCategorieSelonComplement206 writes the
// candidate's category and nothing else. A null node, or one without a head
// word, makes each test false (and each weighting change nothing).

class SArbre;

// The head word `a` of a noun complement group `b` (node category 437): x
// 90 % when b's introducer has trait 1363; for a noun head, x 50 % (twice
// for b marked 0x200000) for a singular lexeme 1128 after a masculine
// singular determiner 1066 without flag 277, x 35 % when a's right edge has
// a node of class 602, and for an unmarked b after a head of semantic trait
// 1711 x 85 % (x 70 % more after a number word 71 right before it, left
// child 197).
void PondereComplementNom437(SArbre* a, SArbre* b);
// A correlative `b` after `a`: b of category 558 or class 632, of 561 or 151
// with cooccurrence flag 516, of 560 or 511 with a right complement 137 is
// admitted as it is; otherwise a past participle head (x 75 % without trait
// 1290), or an adjective of lexeme 973 or 863 whose children are all of
// function 215, before a non-adverb, before a b modified by lexeme 108
// (left child 18), or of node category 324.
bool AdmetCorrelative238(SArbre* a, SArbre* b);
