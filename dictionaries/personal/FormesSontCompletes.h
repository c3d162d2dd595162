#pragma once
// Whether an imported word's forms can be stored as they were read, or must
// be computed again from its written form.

struct MotDicoUsager;

// For a word that inflects (categories 45 to 150): with a masculine singular,
// complete when the masculine plural is there and the two feminine forms are
// both there or both absent; without it, when the masculine plural is absent
// and the two feminine forms are there. A verb is complete when its written
// form ends with the letters its model's main stem cuts, read at the end of
// the model's name before its first space («finer» on «finir» is not); a
// verb of no known model has nothing to compare with and is kept as typed.
// Every other word is complete. The four flags tell which forms are empty.
bool FormesSontCompletes(const MotDicoUsager& mot, bool msVide, bool mpVide, bool fsVide, bool fpVide);
