#pragma once
// Node tests of the gender and number settled by the first tree walk. Each
// accepts null nodes (false).

class SArbre;

// A proper noun (word category 68) of node category 379 (or first built as
// 379), feminine, whose determiner is masculine and of node category 255 or
// trait 1081: the noun takes the masculine («le Provence» of a ship).
bool EstNomPropreFemininApresMasculin(SArbre* noeud, SArbre* determinant);
// The head word is known lexeme 268, every child has function 85 and the
// first of them has a node category of class 636 (the «partie» of «tout ou
// partie de»).
bool EstLexie268AvecComplement636(SArbre* noeud);
