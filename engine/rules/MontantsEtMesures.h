#pragma once
// A noun, a unit of measure or a currency takes the number of the quantity
// before it, currency symbols go after the amount, and words that name an
// amount of money keep the singular: the two shared checks (the rules of
// functions 197, 184 and 107 are declared by the generated table).

#include <cstdint>

class SArbre;

// The noun N, its determiner and its adjectives against the quantity Q:
// genders made compatible, Q settled to the number its value asks (a value
// below 2 the singular), N settled to it (27 unless N was open), then the
// determiner and the adjectives of functions 138, 137, 234 and 265 (lexeme
// 1064). A quantity whose word gives no value leaves the numbers alone.
void VerifieAccordAvecNombre(SArbre* n, SArbre* q);
// The adjective A of the noun N (link function `fonction`) against N's
// determiner D in number, then N in gender. A determiner of lexeme 506 or
// 356 is settled to its own value and leaves A's number alone.
void VerifieAdjectifAvecQuantite(SArbre* a, SArbre* n, SArbre* d, uint16_t fonction);
