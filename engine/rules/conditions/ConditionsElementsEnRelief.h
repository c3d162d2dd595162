#pragma once
// The common body of the conditions of an element set in relief before its
// verb (function 129: «Ce livre, je l'ai lu»), taken up by the verb's
// subject or a pronoun. The four conditions themselves
// (ConditionMiseEnEvidence514, 633, Verbale and 634) are declared in the
// generated ConditionsReglesBinaires.h.

class SArbre;

// The element `autre` set in relief before the verb `tete`: never one with
// mark 0x800; screened by the verb's subject (its lexeme, a coordination,
// a noun group with the same determiners), the verb's children and the
// words around the element; weighed 30 % under the pair's cooccurrence
// kinds, and last by its position: full weight at the sentence start, 90 %
// after a boundary, else 80 % with mark 0x200000 and 50 % without.
bool VerifieMiseEnEvidence(SArbre* tete, SArbre* autre);
