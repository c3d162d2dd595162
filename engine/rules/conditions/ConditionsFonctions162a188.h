#pragma once
// What the conditions of functions 162 to 188 share with other families.

class SArbre;

// The noun group after a personal pronoun that function 170 takes: its
// head word has trait 1082. Also asked by the conditions of 195.
bool TraitDeGroupeApresPronom(SArbre* dependant);

class Mot;

// Whether a word after «ne», in its clause and within eight words,
// completes the negation («pas», «jamais», «plus»...): the verb takes «ne»
// only then (function 187). True for a word outside a sentence.
bool NegationCompleteeApres(const Mot* ne);
