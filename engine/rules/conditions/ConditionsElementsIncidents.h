#pragma once
// The refusal test of an incident element (function 134: a time or place
// complement, an adverb or an aside that comments the statement) and of an
// incise that introduces reported speech (function 166). Their condition,
// ConditionElementIncident, is declared in the generated
// ConditionsReglesBinaires.h.

class SArbre;

// True refuses the element `autre` under the head on its left. An unmarked
// adverb (35 or 36) is screened by its lexeme, the head's category and the
// commas around it and weighed 85 % (trait 1025) or 75 %; any other element
// must be a complete clause, an incise set off by commas or a node of
// category 359, 283 or 264; then both go through the head's tests (a
// nominal head without a right dependant, the element's lexemes and marks,
// the second-word bits 30 and 31 of a verbal element). It may lower the
// candidate's weight, OR mark 256 into the head's second mark word and
// 0x20000 into the candidate's indicator word.
bool RefuseElementIncident(SArbre* tete, SArbre* autre);

// A complete clause for these conditions and the comma pause before a node:
// the links' complete clause (EstPropositionComplete), and for a verb with
// its subject (function 270). The clause test by the verb's traits, tenses
// and following word is not written, so a verb without a subject is not
// taken for a complete clause.
bool EstPropositionAvecSujet(SArbre* noeud);
