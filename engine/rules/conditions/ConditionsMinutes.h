#pragma once
// The head test of the minutes condition (Cond161Minutes, declared with the
// rule conditions) that the other decisions may ask before calling it.

class SArbre;

// Whether the node may head minutes: it is no coordination, it ends with
// its head word, and its head word is known lexeme 825, 832, 726, 833 or
// 231 or has trait 1416, or the node is of category 90. When it may not,
// Cond161Minutes refuses the pair whatever the dependant, before it weighs
// or marks anything. It only reads.
bool PeutEtreHeureDeMinutes(SArbre* tete);
