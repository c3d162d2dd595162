#pragma once
// The quantity-group analysis: whether a nominal node whose head expresses
// a quantity (a measure word, the reading's computed value 32; trait 1166
// or a fraction) forms
// a group with the complement that names what is counted, and which member
// governs the agreement of a verb, attribute or participle with it. It
// answers the verdict and five flags, and lowers the weight of the
// candidate under construction when the construction is unlikely.
//
// The flags (sorties[0] to [4]) are the caller's and never null. Once the
// entry gate passes the analysis writes the third to fifth false, then the
// first and second, before its rules set some of them; a flag set is never
// cleared again, also when the rule that set it hands over. On a refusal
// at the gate it leaves them as they were (the seam of engine/predicates
// writes them false before calling).
//
// `apres`: the group comes after its governing verb, or that verb is a lone
// participle. `ponderer`: every weighting of the analysis is made only with
// it; with it clear no weight changes (one rule hands over where it would
// accept with a weighting).

class SArbre;

bool AnalyseGroupeQuantite(SArbre* n, bool apres, bool ponderer, bool sorties[5]);

// Installs the analysis behind the seam of engine/predicates
// (InstalleAnalyseGroupeDeQuantite).
void InstalleAnalyseQuantite();
