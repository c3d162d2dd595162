#pragma once
// The attachment predicate of a noun phrase after its verb (the dependant
// categories 357, 371 and the class 633, right of their head): under
// relation 0 an inverted subject, 1 a direct object, 2 an attribute, 8 a
// real subject, 6 and 14 a complement, 9 a function-46 dependant; every
// other relation is refused. Common steps first (the dependant's
// construction, its determiner, the weights of the head's shape), then a
// block per relation. On the way it may lower the candidate's weight, add
// marks to the candidate or the head, and set the candidate's category
// (297 for the subject of a compound form of lexeme 185); a successful
// direct object removes second mark 0x40000 from the node built. The
// conventions are those of OutilsRattachement.h.

#include <cstdint>

class SArbre;

bool RattacheADroite357(SArbre* tete, SArbre* dependant, int relation);

// ---- Its tests, named for the tree searches they are handed to. ----
// True when the node has no right child 100; with one, weight p % and true
// when the node carries span flag 0x400, else false.
bool PondereSiFils100(int pourcentage, SArbre* noeud);
// The node word is masculine singular lexeme 936 or lexeme 938, or has
// another reading over its span that is (MotEstLexie938Ou936MasculinSingulier);
// otherwise whether it has another reading over its span of lexeme 599 or
// 623.
bool NoeudAvecLectureLexie599Ou623(SArbre* noeud);
// Function 38, and the child word is an adverb (35) of trait 1342 with
// another reading of category 4.
bool Fonction38Adverbe1342(SArbre* fils, uint16_t fonction);
// A node of category 129 without dependants (comma pauses not counted)
// whose word has another reading of category 51.
bool Pronom129SeulAdjectivable(SArbre* noeud);
// The head word is lexeme 110 and every unskipped child left of the
// dependant's head has function 110, the first of them of category 63.
bool Lexie110AvecDeterminant63(SArbre* tete, SArbre* dependant);
// For the last conjunct itself, its right edge holds a node of category
// 420; for any other conjunct, its right edge holds none.
bool BordDroitCategorie420Selon(SArbre* coordonne, SArbre* dernier);
// The node word is of category 129, or of category 134 with a left child
// 114; it has trait 2537 and the node no right dependant.
bool Pronom129Trait2537(SArbre* noeud);
