#pragma once
// The conditions of a modifier that attaches to a number, a pronoun or a
// quantity: placed after it (function 174) or before it (functions 23 and
// 182). Each takes (head, other) and returns whether the rule may build the
// node; the weights and the candidate category it writes on its way stay.

#include "engine/parse/SArbre.h"

// The modifier on the right of its head. On acceptance the candidate
// category becomes 291; a refusal leaves the rule's.
bool VerifieModifieur174(SArbre* tete, SArbre* autre);
// The modifier on the left of its head (functions 23 and 182).
bool VerifieModifieur23(SArbre* tete, SArbre* autre);
