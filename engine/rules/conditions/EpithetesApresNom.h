#pragma once
// The tests that screen and weigh an epithet placed after a noun. In each,
// N is the noun side and E the epithet; the weights they apply stay.

#include "engine/parse/SArbre.h"

// The epithet E of the noun N weighed against N's complement C of function
// 85: false to refuse. a and b are the two flags of C's entry that the
// caller reads and passes.
bool VerifieEpitheteSelonComplements(SArbre* e, SArbre* n, SArbre* c, bool a, bool b);
