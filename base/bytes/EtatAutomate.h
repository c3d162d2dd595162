#pragma once
// A state of a deterministic pattern automaton: whether a word may end there,
// and its transitions sorted by the bytes of their labels.

#include "base/bytes/TransitionAutomate.h"

struct EtatAutomate {
    bool jeSuisFinal;
    int monNbTransitions;
    TransitionAutomate* mesTransitions;
};
