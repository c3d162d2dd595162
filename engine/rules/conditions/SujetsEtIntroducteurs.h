#pragma once
// The real subject of an impersonal verb («il faut du courage», function
// 272), the word of category 174 that introduces a clause (functions 98 and
// 19), the adverbial particle after a nominal head (204) and two records of
// the determiner of a noun (110): the tests that other conditions also call.

#include <cstdint>

class SArbre;

// False asks the real subject's condition every weight before its head
// test, as before (true by default: the head test first where those steps
// read no reading list and walk no coordination); the count is the calling
// thread's refusals made so.
void MetsSujetReelRefuseAvantPoids(bool actif);
uint64_t DonneNbSujetsReelsRefusesAvantPoids();

// The word of `autre` has trait 2159 and `tete` ends the sentence or a comma
// follows it; then true after a comma before `autre`, else the candidate is
// weighed by 85 % and the answer is `resultat`. False otherwise.
bool VerifieIntroducteurTrait2159(SArbre* tete, SArbre* autre, bool resultat);

// The node's determiner (left child 110) has trait 1068; or it has trait
// 1072, the value 4 of trait 442 and the number mask exactly 2.
bool DeterminantATrait1068Ou1072Pluriel(SArbre* noeud);

// The word of `autre` is lexeme 206 and `autre` has no dependant; `noeud`
// is of category 511 and passes DeterminantATrait1068Ou1072Pluriel.
bool EstNoyau511AvecAutreLexie206(SArbre* noeud, SArbre* autre);
