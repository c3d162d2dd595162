#pragma once
// Checks of interrogative clauses on verb nodes of the second walk: «est-ce
// que» or an inverted subject in an indirect question, the place of the
// interrogative word and of the subject in a direct question, and a
// complement pronoun placed after a negative imperative. The caller decides
// by the settings whether they run; a null link or node does nothing.

class SArbre;
struct typLien;

// The errors the analyser marked on the verb node's flag word: the walk
// flag enables the remarks on indirect questions (the direct question is
// checked whatever the flag).
void VerifieInterrogatives(const typLien* lien, bool drapeauParcours);
// The familiar-register remark on a complement pronoun after a negative
// imperative.
void VerifiePronomApresImperatifNegatif(const typLien* lien);

// The child's node category is 125.
bool EstCategorieNoeud125(SArbre* fils);
// A verb in the imperative, negated without «ne» (flag 0x100), with a child
// of function 24 or 245 on its right and a personal pronoun among its right
// children (the pronoun placed after the verb).
bool EstImperatifNegatifAvecPronomApres(SArbre* noeud);
