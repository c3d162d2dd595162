#pragma once
// The noun set in apposition right after a noun (function 36): a title
// before a name, a unit before a number, «le mois de mai», «la rue
// Victor-Hugo».

class SArbre;

// Whether the pair is one of the lexically typed appositions (a title
// before a name, a unit before a number and the like) or otherwise
// admitted as such: `typee` is set to true for the typed ones only and left
// alone otherwise, so the caller starts it false. It may lower the
// candidate's weight. False for a missing node or head word.
bool VerifieAppositionTypee(SArbre* tete, SArbre* autre, bool* typee);
