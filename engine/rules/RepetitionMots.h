#pragma once
// The word written twice in a row. VerifieRepetition (the tables of rules
// keyed by function) tells the one the analyser attached as a repetition
// of the word before it (function 131); the word-pair pass hands over the
// pair the partial cover leaves unlinked.

class Mot;
struct typCadreNoeud;

// W, a piece of a partial cover (link 0 or 1), and R, the word after it,
// are the same determiner, preposition or object pronoun («les les clones», «depuis le le
// compte»): R is remarked as the repetition the analysis did not link,
// unless the repetition is already linked or reported.
void VerifieMotRedoubleNonRattache(const typCadreNoeud* lien, Mot* w, Mot* r);
