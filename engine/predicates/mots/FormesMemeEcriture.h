#pragma once
// Whether two readings are written the same way in the sentence.

class Mot;

// The written forms of the two words (Mot::DonneForme) have the same length
// and bytes; false when either word or form is missing. The four trailing
// arguments are those the agreement tests pass (0, 0, 1, 1); they change
// nothing here.
bool MotsDeMemeFormeCompatibles(const Mot* mot, const Mot* autre, int a, int b, int c, int d);
