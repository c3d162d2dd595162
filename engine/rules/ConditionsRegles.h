#pragma once
// The rule conditions of the binary rules and what they do to the candidate
// node that the analyser is building.

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"

class SArbre;
struct RegleBinaire;

// A rule condition: (head node, rule record, dependant node); false refuses
// the rule.
using ConditionRegle = bool (*)(SArbre* tete, const RegleBinaire* regle, SArbre* dependant);

// The weight and marks of the candidate (PoidsPondere, PondereCandidat,
// AjouteMarqueSiCompatible, AjouteMarquesSecondaires) are those of
// engine/parse/PonderationCandidat.h.
