#pragma once
// The second chain of the selection rules tied to particular words: only
// the rule of the first trigger found at the position runs; without any
// trigger, the chain of «quand» and «quant» runs.

#include <cstdint>

class Analex;

void SelectionneSecondeChaineLexies(Analex& analex, int32_t position);
