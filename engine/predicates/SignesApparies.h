#pragma once
// The checks of the paired signs before parsing: whether a quote, a bracket
// or a dash opens its pair, the form a quote must take by its rank and the
// settings, the bracket that a second-rank parenthesis becomes, and the
// signs that the pairing of the text left without a twin. A check that
// knows the right sign puts its reading in the place of the faulty one,
// which carries the detection; the faulty one is kept, eliminated with
// code 1.

#include <cstdint>

class Analex;
class Mot;

// A quote (category 176) that starts at the position.
void VerifieGuillemet(Analex& analex, int32_t position, Mot* mot);
// A parenthesis, bracket, brace or tag sign (categories 177, 178, 179 and
// 189) that starts at the position.
void VerifieSigneDeGroupement(Analex& analex, int32_t position, Mot* mot);
// A dash (category 188, or "-" of category 197) that starts at the
// position: its direction follows the dash before it, and becomes the
// running direction of the sentence. `sensPosition` holds the direction
// already decided for this position (-1: none yet), so that every dash
// reading of one token takes one direction.
void VerifieTiret(Analex& analex, int32_t position, Mot* mot, int8_t& sensPosition);
