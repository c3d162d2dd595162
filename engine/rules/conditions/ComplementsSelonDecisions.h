#pragma once
// The shared tests of the rule conditions on complements that ask the long
// complement and apposition decisions (DecisionsComplements.h, which call
// conditions of the rule table and so sit with the conditions): the noun
// agreeing with its dependant, the infinitive and adverbial complements of
// verbs and adjectives with the tests built on them, and two complement
// weightings. They weigh the candidate (PondereCandidat) as they say. A
// null node, or one without a head word, makes each test false.

class SArbre;

// A noun ending at its head (pauses counted) or whose right children are
// all of function 137, 85, 43 or 36; of semantic trait 1862, whatever
// EstComplementDeNomAdmis(noeud, dependant, true) says; a dependant of
// category 455 or 456 agrees; else the gender masks share a bit and so do
// the number masks.
bool NomAccordeAvecDependant(SArbre* noeud, SArbre* dependant);

// Whether `a` (a verb, an adjective) takes the infinitive or adverbial `b`.
// Lexeme 1142 refuses b before it with a complement 24 of lexeme 269 right
// there, and b after it right after a word of lexeme 269. b before a: false
// for trait 1013 (lexeme 146) after a b ending on a childless adjective
// (an adverb 35 of trait 1345), for a negation 23 of category 21 of a taken
// by b's left 187 (without 24) through PondereVerbeInfinitif59; x 75 % for
// EstGroupeClasse635Ou637Admis with EstLexie185AvecComplement268(b); lexeme
// 813 x 50 % after b's complement 268 of trait 544; x 70 % or 85 % by
// EstTrait374Valeur128AvecTrait2658; lexemes 907 and 874 (unmarked) refuse
// a b of trait 2148 without object 74. b after a: false when a may be read
// as lexeme 515, with `pondere` when b's left edge holds a pair of chained
// adverbs with a (AdverbesSEnchainent), after the words lexeme 763 (726 after a number), trait 1008
// (167 or a comma) and 1007 (166 or a comma) exclude, for lexeme 874 or 206
// of degrees 1 to 4 right before a b readable as lexeme 277; an unmarked
// lexeme 206 of those degrees refuses an infinitive and weighs x 50 %;
// lexeme 874 needs mark 2 on a participle b (205), else a set apart and no
// conjunction 164 right before it; trait 1052 x 85 % when b's left edge
// holds an adjective EstAdjectifAdmisParNoeud admits with a. Then x 70 % for
// a childless a readable as a simple preposition, neither before a comma nor
// at the end, not right before b; x 50 % for a readable as lexeme 515
// (marked; unmarked x 25 % before a b of trait 2658 without cooccurrence
// flag 4). With `pondere`: x 70 % after the pair's cooccurrences for an
// unmarked a, x 70 % when AdmetComplementTrait1016(b, a). True.
bool AdmetComplementInfinitif59(SArbre* a, SArbre* b, bool pondere);
// The complement `b` of trait 1044 refused, lexeme 108 with a modifier 32
// too. A b of trait 1020 after an a whose right children are not all
// complements 24: false for lexeme 110, a complement 268, cooccurrence flag
// 512, a complement 45 that is no pronoun 108 or 146 to 150, an object 74,
// 77 or 78 that is none, a subject 270 of another category than 113 or 122,
// a complement 57, 52, 64 or 58; without an adverb 59 an infinitive or
// present participle that is no adjective refuses; an adverb 59 that is
// neither of trait 1036 (without the excluded traits) nor 1053 nor 1010
// weighs x 70 %. Lexemes 1105 and 1110 after SujetReelAbsentOuPronom146(a)
// refuse. For lexeme 108 the new node does not inherit the dependant's mark
// 0x20000, even when the answer is then false. Then EstLexie277Ou278Devant
// Determinant110(a, b) refuses, and AdmetComplementInfinitif59(b, a,
// `pondere`) answers.
bool AdmetComplementVerbeTrait1044(SArbre* a, SArbre* b, bool pondere);
// True (the complement excluded) for a of trait 1344 or with a complement
// 6, as soon as AdmetComplementInfinitif59(a, b, `pondere`) fails, for a
// childless lexeme 591 or 434 before lexeme 166 and a cardinal 8 or 15, for
// a readable as a preposition 6 before lexeme 814 after a word of traits
// 1421 and 1419 or of lexeme 1007 or 871, for b's adverb 59 starting where
// a ends that is the same adverb (MemeAdverbeQueAutre), for
// PrecedeNomTrait2058AvecLexie189(b, a), and for an unmarked lexeme 206
// before its complement 64. The step on the nodes of category 391 or 407
// linked to b asks for a test that is not known (ANoeudLie391Ou407Admis):
// it excludes nothing.
bool ExclutComplementTrait1344(SArbre* a, SArbre* b, bool pondere);

// The verb `a` before its complement `b` (function 58): false for
// EstLexie122OuPronom133AvecIntroducteur224(b); x 50 % for a personal
// pronoun 109 with introducers 224 only right after a's final pronoun 42 (or
// 133) when a has trait 2658 or is lexeme 1093 in the singular; lexeme 1028
// x 60 % after a personal pronoun 108 as its object 77, 74 or 263 (b of no
// sense 1645). With F (a before b, or b marked 0x800): false after
// lexicalised cooccurrences of kind 3 or 6, or for EstLexie189PasseSingulier
// AvecPronom108(a). A b EstNomDeterminePourApposition(b, true) admits: x 60
// % with F after cooccurrences of kind 6, unless a has trait 2658 and b is
// marked. Any other b: x 25 % with F after cooccurrences of kind 3 or 6,
// else x 85 %, and x 80 % for an adjective or participle. True.
bool PondereComplementVerbal58(SArbre* a, SArbre* b);
// The quantifiable noun `a` as a complement 129: false after any
// cooccurrence of the pair or with a left child 216; of class 634 and
// EstNomDeterminePourApposition(a, false): x 40 %, true; outside class 636
// true; lexeme 696 determined only refuses; a quantifiable noun x 40 % (x
// 85 % more for EstIntroduitMemeDebutDetermine1066); true.
bool PondereNomQuantifiable129(SArbre* a);
