#pragma once
// The comma asked after a complement placed before its verb, shared by the
// rules of complements (the rules keyed by function are declared by the
// generated table of rules).

class SArbre;
struct typCadreNoeud;

// The verb G and its complement D of the link placed before it: the comma
// after D (342, reason 3 with gravity 2 for a long complement or the
// complement of an imperative or infinitive, else reason 28 with gravity
// 0), and the wrong comma after an initial complement before an inverted
// subject (338). Nothing with the setting alerterVirgulesManquantes at 0.
void SignaleVirguleApresComplementInitial(SArbre* gouverneur, SArbre* dependant, const typCadreNoeud* lien);
