#pragma once
// The test the analyser applies to every node of a candidate tree, through
// a walk over all children, when it picks the analysis of a span: a tree is
// kept only when every node passes. A null node fails.

struct MaillonParcours;
class SArbre;

// False for a node with an inherited list, of category 529-572, of second
// mark 0x2000000, or a noun of trait 1128 without a determiner that its link
// refuses; a reading of kind 1 to 5 passes only as a compound form, as
// known lexemes 139, 264, 298, 113 and 358, a sentence-initial word of
// category 5 and a few pronoun and verb patterns; then the tests of the
// other readings over the span, of the complements 137, 121 and 74, of the
// walk link (functions 129 and 46, node category 309 at the root), of the
// conjugated verb without subject, of lexemes 360 and 189; finally true
// without first mark 0x100000000000.
bool NoeudAdmisDansAnalyse(SArbre* noeud, const MaillonParcours* maillon);
