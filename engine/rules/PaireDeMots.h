#pragma once
// The word-pair pass. After the parse, the tree's word walk (from right to
// left) hands every word W with the words that follow it to
// VerifiePaireDeMots, in place of a dependency link: the digit groups of a
// number against the settings, an elided or euphonic form left at the end
// of the sentence, «on» against «l’on», the agreement of the adverb «tout»,
// the commas before «mais», «car» and «or», the sign «#» used for «numéro»;
// then the pair goes to the contraction rule, to the elision and euphony
// rules and to the spacing rules.
//
// The link record is that of W's node (its function L, its governor's
// record); R is the word after W (null at the end of the sentence) and R2
// the one after R. The next real word N is R2 when R is a quote (N2 then
// none), else R (N2 being R2). `octet` is the word walk's flag byte.

#include <cstdint>

class Mot;
struct typCadreNoeud;

// The word walk's hook on every word (PassesPhrase::verifieNoeudFinal).
void VerifiePaireDeMots(const typCadreNoeud* lien, Mot* w, Mot* r, Mot* r2, uint8_t octet);

// «l’on» proposed after a word that would make a hiatus with «on».
void ProposeLOnContreHiatus(Mot* w, Mot* n, Mot* n2);
// «que l’on» before a word beginning with «con» or «com».
void VerifieQueLOnDevantCon(Mot* w, Mot* n, Mot* n2);
// The agreement of the adverb «tout» (W's node) before the word `a`.
void VerifieAccordToutAdverbe(const typCadreNoeud* lien, Mot* a);
