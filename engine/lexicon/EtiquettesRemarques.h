#pragma once
// The label names of the remark traits (347, 349 to 353, 358, 359, 363 to
// 365): a remark's text begins with one of them, then a space and the remark.
// The diagnostics and articles give each index its meaning.

inline constexpr int kNbEtiquettesRemarques = 209;
extern const char* const TableEtiquettesRemarques[kNbEtiquettesRemarques];

// The index of a label name of n bytes; -1 when none matches.
int DonneIndexEtiquetteRemarque(const char* nom, int n);
