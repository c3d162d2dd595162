#pragma once
// The noun «gens»: the gender and number of the qualifiers before it, and
// the advice to write «personnes» after a number or «quelques».

class SArbre;

void VerifieGens(SArbre* noeud);
