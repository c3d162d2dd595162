#pragma once
// The node tests of the subject and verb agreement rule and of the weighing
// of its subject link. Each is false for a null node.

#include <cstdint>

class Mot;
class SArbre;

// A verbal node in the infinitive (mood 16) that is a coordination of kind
// 4 with at least `minimum` conjuncts.
bool EstCoordinationInfinitifs(SArbre* noeud, int minimum);
// Node category 407, head word of category 109, the plural bit in its
// number or the third person with the feminine, and an introducer child
// (function 223) of known lexeme 642.
bool EstComplementIntroduitParLexie642(SArbre* noeud);
// The node's first right child of function 85, else 108, else 106, when
// it passes EstComplementIntroduitParLexie642; null otherwise.
SArbre* ChercheComplementIntroduitParLexie642(SArbre* noeud);
// A head word of category 129 (an indefinite pronoun) on a node whose
// number is open (3).
bool EstCategorie129NombreIndetermine(SArbre* noeud);
// A quantity or collective node whose agreement follows the noun of its
// complement (EstQuantiteAvecComplement, nothing applied or checked).
bool EstQuantiteAvecNomQuantifie(SArbre* noeud);
// A cardinal number (SArbre::EstCardinal) whose head word is neither a
// number of category 70, nor one of category 71 without a value, nor known
// lexeme 1137.
bool EstCardinalHorsLexie1137(SArbre* noeud);
// No child, or every child entry skippable (entry flags 0x200 or 0x100);
// with `pauses` also the comma pauses (functions 294 and 295).
bool EstSansFilsHorsPauses(SArbre* noeud, bool pauses);
// O is of node category 176 and ends right where the comma that closes A
// (the head word of A's rightmost descendant) begins.
bool EstCategorie176AvantVirguleFinale(SArbre* o, SArbre* a);
// A clause that calls for the conditional: mood exactly 4; or the
// indicative with the imperfect (tense exactly 2); or the subjunctive
// with tense bit 1. (The indicative present of a head word that passes
// the verb-form test 271 also calls for it; no reading answers that test
// yet.)
bool EstModeConditionnelAttendu(SArbre* proposition);
// A conjugated verb (MotEstVerbeConjugue) in the subjunctive with tense
// bit 2, or the indicative with tense bit 4 or 8, or the indicative
// present (the verb-form test 271 answers false for every reading yet).
bool EstTempsVerbalDistinctif(SArbre* noeud);
// Known lexeme 541 without auxiliary, in the indicative simple past,
// singular, first person, with a left child of word category 150 ending
// where the node begins.
bool EstLexie541PasseSimpleApresComplement(SArbre* noeud);
// A word of known lexeme 249, 250, 882, 365, 366 or 1167.
bool MotEstLexie249_250_882_365_366_1167(const Mot* mot);
// Head word lexeme 1137, or a cardinal (EstCardinalHorsLexie1137) of value 1.
bool NoyauEstLexie1137OuValeurUn(SArbre* noeud);
