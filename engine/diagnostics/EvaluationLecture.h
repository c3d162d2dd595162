#pragma once
// Whether a word's reading still holds in a node the analyser is building,
// and what it costs there. The analyser asks every word of the node's
// subtree (Mot::EvalueLecture) and multiplies the node's weight by the
// answer: a reading whose morphology no longer fits what it was made for
// (above all a variant reading of a confusable verb form, by its form code)
// is refused, a few lexemes in given states are made cheaper, and every
// valid detection on the word lowers the weight, so that readings with
// errors lose against correct ones.

#include <cstdint>

class Mot;

// False refuses the reading (the node is not built); true accepts it with
// the weight byte (128 neutral) possibly lowered, never below 0. False for
// no word or no weight.
bool EvalueLectureMot(Mot* mot, uint8_t* poids);

// The cost of one detection: ⌈E·128/100⌉ units for an extra byte E other
// than 0; else none for gravity 0 or a type above 77; else the units of its
// type (a percentage q gives ⌊q·128/100⌋ + 1 units). Type 62 answers -1
// when it refuses the reading.
int32_t DonnePenaliteDetection(const Mot* mot, uint16_t type, uint8_t gravite, uint8_t extra);
