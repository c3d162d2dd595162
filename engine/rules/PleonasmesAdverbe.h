#pragma once
// The redundancies between a governor and the adverb or complement that
// says its meaning again: two words that both express a repetition, the
// known pairs of lexemes, the shared lexical traits (a constraint, a
// possibility, trait 1453 and the others), raised as 501 through the shared
// pleonasm messages or messages of their own. Each accepts null nodes and
// links (nothing is raised).

class SArbre;
struct typCadreNoeud;

// The link's dependant against its governor G.
void VerifiePleonasmeAdverbe(SArbre* gouverneur, const typCadreNoeud* lien);
// A's child of function 59 and B both of trait 1453: the pleonasm (2) on B.
void SignaleRedondanceTrait1453(SArbre* a, SArbre* b);
// SignaleRedondanceTrait1453 of the verbal node two links above the
// dependant and the dependant.
void VerifieRedondanceTrait1453DuLien(const typCadreNoeud* lien);
