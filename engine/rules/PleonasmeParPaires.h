#pragma once
// A noun and the word qualifying it (an epithet, a detached epithet or an
// attribute) that say the same thing, read from the pleonasm pair table
// (donnees/pleonasmes-paires.table, its rows of categories 1 and 0): a
// lexical trait both words have, then a pair of lexemes, the noun's first.
// The first row that holds raises the pleonasm (gravity 2, the meaning
// implied in the other word; told the other way round when the row says
// so) and ends the test.

class SArbre;
struct typCadreNoeud;

// N is the noun qualified, the link's dependant the qualifying word.
void VerifiePleonasmeParPaires(SArbre* n, const typCadreNoeud* lien);
