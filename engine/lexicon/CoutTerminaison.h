#pragma once
// The cost of reading a typed word ending as another ending, in the units of
// the spelling search (an accent 1, a doubled or undoubled letter 1, a silent
// final letter added or dropped 1, two endings that sound alike 2, two
// swapped letters 3, any other letter added, dropped or replaced 4). The
// spelling lookup asks it when the ending typed after a known stem is not
// one the stem's model makes («arrêterra», «mangeon», «premiére»,
// «lecteure»): the model's endings within one letter's cost are proposed.
//
// Texts are Mac Roman.

// The largest cost of an ending correction that is proposed: one letter.
inline constexpr int kCoutTerminaisonMax = 4;

// The cost of reading `tape` (n bytes, after a stem that ends with `avant`,
// 0 when none) as `terminaison` (m bytes); above kCoutTerminaisonMax the
// answer is only known to be above it.
int CoutTerminaison(const char* tape, int n, const char* terminaison, int m, char avant);
