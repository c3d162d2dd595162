#pragma once
// The test of a sentence whose root is an infinitive in -er where «vous»
// seems to be its subject (an -ez form was meant).

class SArbre;

// The node is a verb node in the infinitive (mood exactly 16) without an
// auxiliary child nor an introducer, its head word is a verb reading of a
// flagged lexeme (Mot::EstVerbeLexieA), one of its children is headed by
// the known lexeme 117, and it lacks a left child of function 187 or one of
// function 24, or its child 187 does not precede its child 24. False for a
// null node.
bool EstVerbeEnErAvecVous(SArbre* racine);
