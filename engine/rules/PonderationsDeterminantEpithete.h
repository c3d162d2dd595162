#pragma once
// The weight of an analysis whose noun and determiner or epithet do not fit,
// lowered so that another parse wins. Each penalty multiplies the weight of
// the whole tree by a percentage (0 drops the analysis) through the frame of
// the link under examination.

class SArbre;
struct typCadreNoeud;

// The noun G and its determiner D of no common gender: at most a penalty
// for an elided feminine reading of a masculine noun, then one for a
// determiner that fits an adjective before the noun or, for non-native
// writers, one more.
void PondereGenreDeterminant(SArbre* g, SArbre* d, const typCadreNoeud* cadre);

// The noun G and its modifier D: penalties for the readings that fit
// badly; `rejette` (only ever set) asks the caller to drop the analysis.
// `passe` is the pass flag of the calling rule.
void PondereLienEpithete(const typCadreNoeud* cadre, SArbre* g, SArbre* d, bool passe, bool& rejette);
