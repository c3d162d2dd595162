#pragma once
// The attachment predicates of the attribute adjectives and participles
// after their head (categories 632, 354, 355, 366, 367 and 66 on the right),
// of the personal pronoun 113 as subject (both sides), and of a noun phrase
// on the left of its verb (categories 427, 457, 458 and 633), mainly its
// subject; with the tests only they use. Each has the shape of
// OutilsRattachement.h: (head, dependant, relation 0-15) -> bool, a relation
// not listed false.
//
// For a subject before its verb (RattacheAGauche427, relation 0) the test
// of a time complement placed before the verb (VerifieComplementTempsAntepose)
// is asked for its answer only: the candidate weight is saved before it and
// put back after it. Only the weight is put back: the second-word mark 2048
// that it may give the candidate stays.

#include <cstdint>

class SArbre;

bool RattacheADroite354(SArbre* tete, SArbre* dependant, int relation);
// Relation 2 only, then as RattacheADroite354.
bool RattacheADroite66(SArbre* tete, SArbre* dependant, int relation);
bool Rattache113(SArbre* tete, SArbre* dependant, int relation);
bool RattacheAGauche427(SArbre* tete, SArbre* dependant, int relation);

// ---- Their tests. ----
// The attribute A of the verb V, whose subject S may be absent (null); the
// weight steps of an attribute after its verb.
bool AttributDuVerbeAdmis(SArbre* attribut, SArbre* verbe, SArbre* sujet);
// N has a right child 84 of category 424 that EstNoeud424OuVerbeSansTrait2525
// refuses beside N.
bool ComplementDroit84Categorie424Refuse(SArbre* noeud);
// NoyauEstLexie189Ou1027(head) and the dependant's word has trait 2665 or
// 2666.
bool VerbeLexie189Ou1027Trait2665Ou2666(SArbre* tete, SArbre* dependant);
// The gate of a dependant before its verb for relations other than 0 (traits
// 1445, 1433 and 1431 of the dependant's word; weight 75 % for a reading of
// trait 1431 under the relations other than 8 and 2).
bool PreRattachementVerbal(SArbre* dependant, SArbre* tete, int relation);
// Lexeme 110 with persons exactly 4, number 1, tense 1 and mood 1 (« a »).
bool NoyauLexie110AvecTestVerbal(SArbre* noeud);
// Lexeme 189 with a subject of lexeme 200 (masculine) of number 1, person
// bit 4 and number exactly 1 (« il faut »).
bool NoyauLexie189AvecTestVerbal(SArbre* noeud);
// A full adjective of trait 2529 without a right child 84; or a verbal node
// offering lexeme 2529 under relation 3 or 7 (its first candidate mask).
bool AdjectifTrait2529OuVerbeCooc2529(SArbre* noeud);
