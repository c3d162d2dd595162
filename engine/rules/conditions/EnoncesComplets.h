#pragma once
// Whether a node can stand as a complete statement: the tests of the
// sentence-end and punctuation-sequel conditions (functions 219, 125, 211
// and 212) and of the adverbial conditions that ask them. They may lower the
// weight of the candidate being built (PondereCandidat; nothing off the
// analysis workers). A null node, or one without a head word, is never
// complete.

class SArbre;

// The node may end the sentence: a noun or a nominal node unless it is
// lexeme 1020 or its left child 138 is the modifier of lexeme 475 or 755
// that it takes just before it; a clause of node category 469 (weight 90 %,
// and 75 % more without mood bit 2); otherwise by its head word (an
// adjective by its traits or its second-word mark 0x200, a past participle
// that may be read as an adjective at 75 %, a correlative adverb of trait
// 374 without trait 1031, a negative adverb of trait 1015, a node 244 or 513
// at 65 %, a conjunction 152 outside traits 337-339 and 345, ...).
bool PeutFinirLaPhrase(SArbre* noeud);

// The diagnostics' EstEnonceComplet (engine/diagnostics/PonctuationEtDates.h)
// answers through this test once the rules are installed.
namespace enonces_regles {

// A node of class 651 is complete with its final sign (a right child 219);
// any other must end the sentence without a word of category 4 after it,
// and then a clause (class 650) be complete without its punctuation, a
// phrase (class 649) able to end the sentence.
bool EstEnonceComplet(SArbre* noeud);

}  // namespace enonces_regles
