#pragma once
// A noun group set beside another one, usually between commas («Paris,
// capitale de la France»: functions 39 and 122), and the node tests that
// these conditions share with the comma pauses and the apostrophes.
//
// `applique` true: the test weighs the current candidate; false: it weighs
// nothing (its refusals stay).

class SArbre;

// The node may stand in apposition as a noun group: not a stressed pronoun
// with its complement, no excluded modifier, determiner, lexeme or reading,
// and the title words of traits 1183 and 1184 at 50 %.
bool EstGroupeNominalApposable(SArbre* noeud, bool applique);
// An apposed group of semantic trait 1831 or of sense 1511 (90 % for the
// latter), after a comma or carrying mark 0x200000.
bool EstGroupeApposeSemantique1831Ou1511(SArbre* noeud, bool applique);
// A stressed pronoun: traits 1177 with 1127 or 1247, or a node of traits
// 1206 or 1207 whose word has trait 1127 or 1247.
bool EstPronomAccentuable(SArbre* noeud);
// A node of category 303 that may stand apart (in apposition, in
// apostrophe), weighed by its modifier 138 and its complement 85.
bool EstCategorie303Acceptable(SArbre* noeud, bool applique);
// Whether EstCategorie303Acceptable answers false for the node at its step
// 6, whatever its steps before answer, those steps reading no reading list
// and walking no coordination: no modifier 138, no complement 248, no sense
// 1645 nor 1466 (step 6 then refuses), no coordination in the subtree, a
// head word that is no measure word nor fraction (the quantity analysis of
// step 4 then stops at its entry, before any search). The steps before
// step 6 then only read, but for the weight of step 5. Only reads (the
// measure word's answer is kept on the word, as the analysis keeps it).
bool Categorie303RefuseeSansLecture(SArbre* noeud);
