#pragma once
// The two walks of the validation over a verb's retained cooccurrence
// candidates (the complete entries of its set, SCoocs::DonneSatisfaits).

#include <cstdint>

class SArbre;
struct typCadreNoeud;

// With `octet` on, on a node with retained candidates (a lone node at the
// root excepted): each one weighed again against the frame
// (SCoocs::PondereSatisfaits), only the heaviest kept
// (SCoocs::ChoisisMeilleurs); when the best falls below the set's
// reference weight, the root takes best × 128 / reference as its factor,
// unless the entry was made without a candidate factor (flags 0x04, 0x10)
// or ExemptePonderationCooc holds. Always true.
bool PondereSelonCoocsRetenues(SArbre* n, const typCadreNoeud* f, uint8_t octet);
// Whatever `octet`: a verb or a past participle (208) with retained
// candidates has the first of them evaluated against the frame
// (SCoocs::ExpliqueRelations). Always true.
bool EvalueCoocsNoeud(SArbre* n, const typCadreNoeud* f, uint8_t octet);
