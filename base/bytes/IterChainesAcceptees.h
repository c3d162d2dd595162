#pragma once
// Walks a list of strings and yields, in list order, the index of each one
// that an automaton accepts from a given state (CAutomateDet::AccepteChaine).
// The list ends at a null entry or at an entry whose first byte is 'F'.

#include "base/bytes/AutomateDeterministe.h"

class CAutomateDet;

class IterChainesAcceptees {
public:
    IterChainesAcceptees(const AutomateDeterministe& automate, CAutomateDet& compilateur, int etat,
                         const char* const* chaines, bool jokers, bool pliage, bool separateurs);

    // The index of the next accepted string; false when the list is done.
    bool DonneSuivante(int& index);

private:
    const AutomateDeterministe& monAutomate;
    CAutomateDet& monCompilateur;
    int monEtat;
    const char* const* mesChaines;
    int maPosition = 0;
    bool mesJokers;
    bool monPliage;
    bool mesSeparateurs;
};
