#pragma once
// The cascades by which a head admits a dependant before the conditions
// attach it: a complement the other node offers, a comparative or adverbial
// dependant, a complement by the head word's traits 1108 and 1109. Each may
// write the candidate state of the calling thread's analyser (the marks the
// new node does not inherit, the weight). A null node makes each of them
// false.

class SArbre;

// Whether A may take the complement B offers. Without `restreint`, for a B
// of lexeme 407 or 237 whose A has a left modifier C of function 232 passing
// EstNoeud331Lexie234Ou277 after MotEstDeterminant1066Pluriel or
// MotEstDeterminant1066SingulierApresPreposition5, mark 0x20000 of the
// dependant is not inherited and the left children 259 and 179 are not
// looked at; otherwise such a child admits. Then a right complement among
// 44, 106, 248 and 39 (AComplementDroitParmi44_106_248_39 with
// `restreint`), another reading of category 34, lexeme 1137 with a B of no
// trait 1120 or with right children; else a coordination of a kind other
// than 4 and 8.
bool AccepteComplementAntepose(SArbre* a, SArbre* b, bool restreint);

// Whether the head word of A admits B as its complement, by A's traits 1108
// and 1109 (which refuse at once) and the cascade of its other readings,
// traits, known lexemes and children; a word of trait 1223, 1224 or 1227
// that reads as a verb and meets none of the early exits weighs the
// candidate x 50 % and goes on.
bool AdmetComplementSelonTrait1108_1109(SArbre* a, SArbre* b);
