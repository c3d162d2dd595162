#pragma once
// Stand-ins for node tests that other work provides; each answers false
// until its own version is written, so the builders that ask them stay
// silent rather than guess.

class SArbre;

// The node is nominal (the rules' shared node predicates, still to come).
bool EstNoeudNominalEnAttente(SArbre* noeud);
// Two fixed and different genders whose disagreement comes from an epicene
// determiner of the other node (the grammar predicate is still to come).
bool EstDesaccordGenreAvecDeterminantEpiceneEnAttente(SArbre* noeud, SArbre* autre);
