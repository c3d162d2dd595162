#pragma once
// The rule conditions of the binary rules and what they do to the candidate
// node that the analyser is building.

#include <cstdint>

class SArbre;
struct RegleBinaire;

// A rule condition: (head node, rule record, dependant node); false refuses
// the rule.
using ConditionRegle = bool (*)(SArbre* tete, const RegleBinaire* regle, SArbre* dependant);

// A weight weighed by a percentage: weight x floor(percentage x 1.28) / 128,
// kept within a byte.
uint8_t PoidsPondere(uint8_t poids, int pourcentage);

// When the condition holds, weighs the candidate's weight by the percentage.
void PondereCandidat(int pourcentage, bool condition);
// ORs the mark into the candidate's first mark word when the node is
// compatible with it.
bool AjouteMarqueSiCompatible(uint64_t marque, SArbre* noeud);
// ORs the marks into the candidate's second mark word.
bool AjouteMarquesSecondaires(uint64_t marques, SArbre* noeud);
