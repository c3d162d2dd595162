#pragma once
// The selection of the readings of "quand" and "quant" and of the lexemes
// around them: of its rules only the first whose trigger reading exists at
// the position runs; one of them replaces "quand" by "quant" with its
// detection.

#include <cstdint>

class Analex;

void SelectionneLecturesQuandQuant(Analex& analex, int32_t position);
