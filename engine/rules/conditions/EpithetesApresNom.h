#pragma once
// The tests that screen and weigh an epithet placed after a noun. In each,
// N is the noun side and E the epithet; the weights they apply stay.

#include "engine/parse/SArbre.h"

// Whether the epithet E of N is blocked: an adjective read otherwise before
// a noun, a participle with an adjective reading of its form, an excluded
// adjective, a marked epithet not set off that does not close N's
// complement 85 before a comma (when it does, it takes the marks 0x1000000
// and 128), else one of lexical flag 4, without a child 222 nor a
// modifier 23 of trait 991 or lexeme 874 or 1009, that N does not precede.
bool EpitheteEstBloquee(SArbre* n, SArbre* e);
// The epithet E of the noun N weighed against N's complement C of function
// 85: false to refuse. a and b are the two flags of C's entry that the
// caller reads and passes.
bool VerifieEpitheteSelonComplements(SArbre* e, SArbre* n, SArbre* c, bool a, bool b);
