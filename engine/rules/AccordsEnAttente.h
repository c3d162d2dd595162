#pragma once
// Stand-in for a node test that is not yet defined; it answers false until
// its own version is written, so the builders that ask it stay silent
// rather than guess.

class SArbre;

// Two fixed and different genders whose disagreement comes from an epicene
// determiner of the other node (the grammar predicate is still to come).
bool EstDesaccordGenreAvecDeterminantEpiceneEnAttente(SArbre* noeud, SArbre* autre);
