#pragma once
// The marks that the checks before parsing put on readings, and the
// direction of a dash.

#include <cstdint>

class Analex;

// The direction of the dash at a token (true: opening), from its place in
// the sentence, the spacing around it and the direction of the dash before.
bool DonneSensTiret(const Analex& analex, int32_t position, bool sensPrecedent);
