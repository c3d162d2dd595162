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
// Whether the epithet E of N is excluded by the blocking test or by one of
// the lexical constructions where the adjective belongs to something else
// (the first that holds answers); `a` (a quantified noun) lets a noun of
// trait 1336 take it. Two of its steps weigh 85 % and answer false.
bool EpitheteApresNomEstExclue(SArbre* n, SArbre* e, bool a);
// EpitheteApresNomEstExclue, then the exclusions of particular lexemes,
// categories and capitals; a gender that another reading of N could settle
// gives the new node the second-word mark 0x2000000; the answer then
// rests on the number masks (NombresIncompatiblesSansExceptions).
bool EpitheteEstExclue(SArbre* n, SArbre* e, bool a);
// The epithet E after its noun N: false to refuse (a noun reading of E
// after nouns, a coordination of kind 4 after lexeme 696, an adjective of
// sense 1547 or trait 998 after one); else weighs the candidate on its way
// and accepts.
bool VerifieEpitheteApresNom(SArbre* n, SArbre* e);
// The epithet E of the noun N weighed against N's complement C of function
// 85: false to refuse. a and b are the two flags of C's entry that the
// caller reads and passes.
bool VerifieEpitheteSelonComplements(SArbre* e, SArbre* n, SArbre* c, bool a, bool b);
