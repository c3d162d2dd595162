#pragma once
// The local selection rules of a token position before parsing, in their
// order: each finds a reading of some kind at the position, looks at the
// readings just before or after it and narrows the readings of one of
// these positions (eliminates, weighs, restores or marks them). They
// never file a detection.

#include <cstdint>

class Analex;

// The rules from the one after a preposition to the one of "tout".
void AppliqueReglesSelectionDebut(Analex& analex, int32_t position);
// The rules that follow them, to the last one before the readings of
// "plus".
void AppliqueReglesSelectionFin(Analex& analex, int32_t position);
