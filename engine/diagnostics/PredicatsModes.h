#pragma once
// The clause tests of the grammar that the mood checks of clauses read, as
// far as their data lets them be told: each accepts a null node (false).
// Where a test rests on a further test that this system does not have, that
// part answers so that no mood remark is raised on its account (see each
// line).

#include <cstdint>

class SArbre;

// A left child of function 65 whose head word is lexeme 301.
bool EstIntroduitParLexie301(SArbre* noeud);
// A verb node of lexeme 185 or 357 in the present subjunctive, third
// person, whose left children are all of function 97 (97 and 270 with
// `sujetAGauche`); with `sujetRequis` the subject exists and is of word
// category neither 113 nor 122.
bool EstSubjonctifDeSouhait(SArbre* noeud, SArbre* sujet, bool sujetRequis, bool sujetAGauche);
// A node with a right child whose head word is of word category 164. (The
// coordination's own clause test is not built: a coordination alone does not
// pass.)
bool EstPropositionAHypotheses(SArbre* noeud);
// A verb of trait 2189 in the present indicative whose children are all of
// function 270 and whose subject is lexeme 202. (Lexeme 1134 needs a
// further test that is not built: it does not pass.)
bool EstVerbeIncisAvecSujet202(SArbre* noeud, SArbre* sujet);
// Node category 395, 410, 438, 494 or 456.
bool EstRelativeDeCategorie(SArbre* noeud);
// The antecedent admits a relative clause in the subjunctive: its category
// in class 602, its head word lexeme 1065, a right child of function 137 of
// category 286 or of trait 991, a determiner of word category 101, or a
// left child of function 138 (whose superlative tests are not built: any
// such child admits it). True without an antecedent.
bool AntecedentAdmetSubjonctif(SArbre* proposition, SArbre* antecedent);
// The head word's explanation text for the trait, from the dictionary; null
// when it gives none (or an empty one). The text is in `tampon`.
const char* DonneTexteExplicatifTrait(SArbre* noeud, uint16_t trait, char* tampon);
