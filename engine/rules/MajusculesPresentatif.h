#pragma once
// The capitals after a presentative in the subject line of an
// administrative letter («Objet : Demande de congé»).
// - VerifieMajusculePresentatif (node): when the node's first word is of
//   the kind that asks for the capital, the presentative's report;
// - VerifieMajusculeElementPresente (governor G, node D): the node that
//   begins where D ends under G; when its head word is of the kind that
//   asks for the capital, the presented element's report.
// Which words are of that kind is not settled: both tests answer false, so
// neither check reports anything yet. Nothing for a null node.
//
// The reports, once a rule has decided that the capitals are due, propose
// the capital on the word (its case is then examined: indicator 16) and
// raise the detection on it; a word whose case a rule has examined already,
// or that is not a simple word in lower case, is left alone.

class SArbre;

void VerifieMajusculePresentatif(SArbre* noeud);
void VerifieMajusculeElementPresente(SArbre* gouverneur, SArbre* dependant);

// The first word of the node (its leftmost descendant's head), unless it is
// an enumerator (category 85): message 348.
void SignalePresentatifSansMajuscule(SArbre* presentatif);
// The node that begins right where the presentative ends under its
// governor (SArbre::DonneNoeudSuivantDe); nothing when none does: message
// 351.
void SignaleElementPresenteSansMajuscule(SArbre* gouverneur, SArbre* presentatif);
