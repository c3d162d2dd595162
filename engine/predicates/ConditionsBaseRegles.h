#pragma once
// Conditions of the syntactic rule base that the predicates and the
// anaphora pass call: the steps given here, the rule base's own inner tests
// through TestsBaseRegles (neutral until installed).

class Mot;
class SArbre;

// A subject and the node it governs may agree: for a subject whose head
// word is of category 113, the shared agreement test; for the others, the
// rule base's subject-attribute test (which may weigh the candidate by 50).
bool SujetAccepteAttribut(SArbre* sujet, SArbre* noeud);
// A subject after its verb: the candidate is weighed by 25 and the answer is
// true, unless the subject's head word is of category 113, which takes the
// shared agreement test.
bool SujetApresVerbeAccepteAttribut(SArbre* sujet, SArbre* noeud);
// A numeral A and its complement B: false when B is known lexeme 696 with
// determiner children only, or the rule base excludes the pair; for A of
// node category 71 (nombre), false when A has a right child of function 134
// or one the rule base finds, else the candidate is weighed by 85; then
// false when B fails the rule base's test, has a left child of function 216,
// or A has a right child of function 44; then true when A has no right child
// of function 91, else whether that child's head word has trait 1064.
bool ComplementNumeralAdmis(SArbre* a, SArbre* b);
// The node's head is a title head (NoyauATrait1183Ou1184AvecComplements137_193_85
// with false) and no retained reading ending where the node starts passes
// the rule base's word test.
bool NoyauTitreNonPrecede(SArbre* noeud);
// Node category 255 (partitive determiner); or a determiner (head word of
// category 53) with trait 1064 whose number is plural (exactly 2); or, when
// asked, node category 254.
bool EstCategorie255OuDeterminantPluriel(SArbre* noeud, bool admet254);
// The clause's mood mask has the indicative, subjunctive or conditional bit
// (1, 2 or 4).
bool EstIndicatifSubjonctifOuConditionnel(SArbre* noeud);
// Records on the node the diagnostic that the word calls for as the first
// word of a segment (the rule base's writer; nothing until installed).
void EcritDiagnosticMot(SArbre* noeud, Mot* mot);
// A noun group introduced with a quantifier: a left child of function 227
// starting where the node starts, then a left determiner (function 110)
// starting where the introducer ends, with trait 1066 and a number with bit
// 2, a child of function 197, and a head word passing
// NoyauATrait1069HorsSemantique1641Et1668 and NoyauATrait1069DeValeur128.
bool GroupeNominalIntroduitAvecQuantifiant(SArbre* noeud);
