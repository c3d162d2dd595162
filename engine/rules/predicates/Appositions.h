#pragma once
// Whether a node may stand in apposition to another: A is the node that B
// would follow or qualify (the conditions pass head and dependant in the
// order their rules ask). They may weigh the candidate of the calling
// thread's analyser. A null node makes each of them false.

class SArbre;

// B in apposition after A's epithet complement (function 137). When A does
// not end at its head or B does not start at its own (unless B is a
// coordination right after the head of an A without children): every right
// child of A must be of function 137, the first one, when its entry is not
// marked, must have no children (weight x 75 %), and B's word must pass
// neither Mot::EstMarque315 nor NoyauATrait1150_1135_1152Ou1151, nor A's
// word have trait 1109. Without `complet` that is all. With it: weight x 85
// % for an A of lexeme 184; true for a B without children but determiners
// and pauses; for a B with children of functions 36 (admitted by
// AComplement36Admis), 85, 266 and 134 only: true without a right child of
// function 85, or, weight x 85 %, with one whose children are of 223 or 227
// under an A of trait 1108; true for a B of category 276 framed by
// quotation marks; else a B of trait 345 with children of function 41
// only.
bool AdmetApposition36ApresComplement137(SArbre* a, SArbre* b, bool complet);
