#pragma once
// The capitals after a presentative in the subject line of an
// administrative letter, as the rules on a presentative call them:
// - VerifieMajusculePresentatif (node): when the node's first word is of
//   the kind that asks for the capital, the presentative's report (its
//   capital, unless the word is of category 85, and message 348);
// - VerifieMajusculeElementPresente (governor G, node D): the node that D
//   presents under G; when its head word is of the kind that asks for the
//   capital, the presented element's report (its capital and message 351).
// Which words are of that kind is not settled: both tests answer false, so
// neither check reports anything yet. Nothing for a null node.

class SArbre;

void VerifieMajusculePresentatif(SArbre* noeud);
void VerifieMajusculeElementPresente(SArbre* gouverneur, SArbre* dependant);
