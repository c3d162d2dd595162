#pragma once
// The conventions of correspondence: the salutation line of a letter
// («Monsieur,», «Cher Monsieur,») and the address heading, a title
// abbreviated in running text, «À qui de droit», and the formulas «Il me
// fait un grand plaisir de» and «l’expression de» / «l’assurance de»
// without a noun of feeling. The line rules look only at the root of a tree
// that starts a sentence. Each stops silently at its first failed test (a
// null node included).

#include <cstdint>

class SArbre;

void VerifieLigneDeLettre(SArbre* noeud, uint16_t fonction);
// The abbreviated title replaced by its long form and explained; nothing
// when the lexicon has no long form for it.
void VerifieAbreviationDansLeTexte(SArbre* noeud);
void VerifieAQuiDeDroit(SArbre* noeud, uint16_t fonction);
void VerifieFormuleGrandPlaisir(SArbre* noeud);
void VerifieFormuleDeSentiment(SArbre* noeud);

// A title: trait 1177 with 1127 or 1247, or trait 1206 or 1207 with a right
// child of function 193; the node not marked as determined (bit 0x400).
bool NoyauTrait1177OuTitreAvecNom(SArbre* noeud);
