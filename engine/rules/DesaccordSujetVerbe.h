#pragma once
// The disagreement of a finite verb with its subject, reported once the
// subject–verb rules have found it: the wording and the category chosen by
// the shape of the subject (a clause, a coordination, an interrogative
// pronoun, «un des … qui», fixed expressions), and four tests on the
// subject that other rules share. Nothing is settled here.

#include <cstdint>

class SArbre;

// Raises the disagreement on the verb. `type`: 55 when only the number
// disagrees, 62 when only the person does, 57 when both; 42 from some
// callers. The low byte of `extra` is the detection's extra byte where it
// is passed on. With another type only the interrogative and correlative
// subjects are reported. Null nodes: nothing.
void SignaleDesaccordSujetVerbe(SArbre* verbe, SArbre* sujet, uint8_t type, uint16_t extra);

// The head word is known lexeme 153, or a number in digits (category 71)
// whose value is 2.
bool EstLexie153OuValeur2(SArbre* noeud);
// The node has a left child of function 232 whose head word is known
// lexeme 277 (`lexie277` set) or 234 (clear).
bool Fils232EstLexie277Ou234(SArbre* noeud, bool lexie277);
// The head word is known lexeme 1137 or the node a cardinal worth 1
// (NoyauEstLexie1137OuValeurUn), with a left child of function 232 of
// lexeme 277.
bool EstUnAvecFils232Lexie277(SArbre* noeud);
// The node's determiner (left child of function 110) is a singular
// determiner of trait 1064 with a left child of function 232 of lexeme 277.
bool DeterminantUnAvecFils232Lexie277(SArbre* noeud);
// Known lexeme 1137, or a cardinal other than lexeme 1137 worth 1.
bool NoyauEstLexie1137OuValeurUn(SArbre* noeud);
