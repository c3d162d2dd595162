#pragma once
// A transition of a deterministic pattern automaton: its label (a symbol name
// stored once by the compiler, so labels compare by identity) and the number
// of the state it leads to.

struct TransitionAutomate {
    const char* monEtiquette;
    int monEtatCible;
};
