#pragma once
// The long shared decisions of the rule conditions: whether one node may
// attach to another as a circumstantial complement, a postposed noun
// complement, an apposition, an adjective or an adverb, weighing every
// doubtful case in the candidate state of the calling thread's analyser.
// They call conditions of the rule table as tests (the minutes of a time of
// day, the adverbs of number, determiner, indefinite pronoun and noun
// group). A null node makes each decision false; only the antecedent test
// takes two nodes that may be null, and says so.
//
// N and O below are the first two nodes; D is N's determiner (its left
// child of function 110); *marked* is carrying one of the first-word marks
// 0x18F00000. "Weighs p %" is the candidate weight times p %.

class SArbre;

// O may attach to N as a circumstantial complement: at once when O stands
// between commas; with `b`, also at the start or the end of the sentence
// against a comma; an O before N by mark 0x100000 or the test of another
// element at the start before a proper noun; then by N's category 1 and
// O's traits 1177 and 1127 or 1247 (weighs 80 % without mark 0x100000 nor
// a right child of function 193). With `strict` every later case is
// refused; otherwise proper nouns with a modifier 515, complements of
// lexeme 185 and lone proper nouns at the end after a verb (weighs 85, 75,
// 50 or 30 %).
bool EstComplementCirconstanciel(SArbre* n, SArbre* o, bool strict, bool b);

// A proper noun (node category 68) at the end of the sentence with only
// children of function 194 (comma pauses ignored), outside degrees 1 to 4
// and state 5, of semantic trait 1783 or 1726, passing NoyauSansClasseDe
// NomPropre, without trait 1212 and without another reading that may be a
// noun (MotEstNom45HorsTraits1223a1227EtLexie926).
bool EstNomPropreSeulEnFin(SArbre* n);

// N may stand as a noun complement after its noun. It weighs at most once
// from its own cases (25, 70, 50 or 25 %) but, with `b`, a past participle
// of state 1 may already have weighed 50 %; the last case is
// PondereSelonAutreLecture43 with function 139.
bool EstComplementNominalPostpose(SArbre* n, bool b);

// The adverb N after the preposition O (weighs 85 % with `b`).
bool EstAdverbeAdmisApresPreposition(SArbre* n, SArbre* o, bool b);

// A word with a sense of semantic trait 1645, of an admitted shape, at the
// start of the sentence, O at its end, in a favourable state of the
// analyser.
bool EstSemantique1645EnDebutAvantFin(SArbre* n, SArbre* o);

// N (of category 499, 35, a word of category 167 or category 32 at the
// start) takes the adjective O.
bool EstNoeudAdmettantAdjectif(SArbre* n, SArbre* o);

// N takes the adjective O (categories of class 633 other than 124, 456 and
// 494; category 129 weighs 80 % with `b`).
bool EstAdjectifAdmisParNoeud(SArbre* n, SArbre* o, bool b);

// The adverb O (category 35) modifies N, its determiner or its modifier of
// function 234 through the adverb conditions.
bool EstComplementAdverbe35Admis(SArbre* n, SArbre* o);

// C (the candidate antecedent, may be null: false) may be taken up after N
// towards O; X (may be null) is the node after N that the pronoun cases
// read.
bool EstNoyauAdmettantAntecedent(SArbre* n, SArbre* o, SArbre* c, SArbre* x);

// N may stand as an adjectival element, by its category. For categories 473
// and 364 it sets the candidate category (242 for an adjective, else 243)
// whatever it answers.
bool EstAdjectivalAdmis(SArbre* n);

// A date or a node of category 350 before a time, an amount or a place
// (weighs 70 % with `b` unless N starts and O ends the sentence).
bool EstDateOuNoeud350Admis(SArbre* n, SArbre* o, bool b);

// The candidate complement may complete the noun: the noun is `b` and the
// complement `a`, or the reverse with `inverser`. It reads its two nodes
// only and writes nothing (no weight, no mark).
bool EstComplementDeNomAdmis(SArbre* a, SArbre* b, bool inverser);

// A cardinal N of lower value before the cardinal O (equal values refused);
// with `b` it may weigh 75 % and set the candidate category to 69 or 71.
bool EstCardinalSuiviDeCardinal(SArbre* n, SArbre* o, bool b);

// Lexeme 1160 alone at the start before O (a sense of semantic trait 1862
// or 1511) at the end or before a comma. A right child of O of function 39
// may weigh 50 % (with `b`) before the answer is false.
bool EstAdverbe1160EnDebutAdmis(SArbre* n, SArbre* o, bool b);

// The node (a participle, an adjective) by its complements of functions 23
// and 30: false with a right child of function 23; a left child of function
// 30 weighs 85 %; a node that starts with its head word at the start or
// after a comma or boundary weighs 75 %.
bool PondereSelonComplements23_30(SArbre* noeud);

// A right child of function 248, of function 87 and category 436, or of
// function 206.
bool AComplementDroit248Ou87_436Ou206(SArbre* noeud);
