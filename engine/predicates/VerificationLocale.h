#pragma once
// The checks of one token position before the sentence is parsed: the
// selection steps around it, the walk of the readings that start there
// (weights, paired signs, faulty entries corrected in place) and the adverb
// flags of the analyser. The lexical stage runs it on every position that
// starts readings, left to right.

#include <cstdint>

class Analex;

void VerifieMotLocalement(Analex& analex, int32_t position);
