#pragma once
// The complement tests that conditions of several functions share. The node
// test handed to the tree walks, NoyauEstPrepositionDeterminantOuTraitListe,
// is a row of engine/rules/predicates/tables/NoeudsBaseRegles.membres
// (MembresReglesMots.h).

#include "engine/parse/SArbre.h"

// The head word, of lexeme flag 0 and trait 274, lists the other word's
// lexeme under that trait, the other word has lexeme flag 1, and the head
// ends where the other starts.
bool EstComplementDeLexieTrait274(SArbre* tete, SArbre* autre);
