#pragma once
// The result of a pattern compilation: the states, state 0 being the initial
// one. The states and transitions live in the compiler's memory: they stay
// valid until the next compilation by the same CAutomateDet or its
// destruction. Deleting this record frees nothing else.

#include "base/bytes/EtatAutomate.h"

struct AutomateDeterministe {
    EtatAutomate* mesEtats = nullptr;
    int monNbEtats = 0;
};
