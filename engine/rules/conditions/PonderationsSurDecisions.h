#pragma once
// The shared weightings of the rule conditions that ask a noun's agreement
// with its dependant (NomAccordeAvecDependant, which asks the complement
// decisions and so sits with the conditions): they sit here rather than
// with the other shared weightings in engine/rules/predicates. A null node
// changes nothing.

class SArbre;

// x 30 % when a node of the node's right edge (its rightmost dependants,
// down the tree) is a noun agreeing with the other node
// (NomAccordeAvecDependant): the other node may attach to that noun instead.
void PondereSiDescendantDroitAccorde(SArbre* noeud, SArbre* autre);
