#pragma once
// Word tests of segment boundaries: where a sentence or a segment of it
// starts and ends. The sentence start and end of a word or a node rest on
// the two cached tests MotFermeSegment (cache bit 1) and
// MotPrecedeUnDebutDePhrase (cache bit 2); MotEstDansAmorceInitiale (bit 4)
// and MotEstAmorceDeSegment (bit 8) are cached as well (MemoMot.h).

#include <cstdint>

class Mot;

// The flag of segment openers by word category (0-208): the conjunctions,
// the punctuation and the symbols; false for any other code.
bool EstCategorieAmorceDeSegment(int categorie);

// The reading is the opening sign of a pair (quote, bracket, symbol): the
// mark its lexeme records, else the written sign itself.
bool MotEstOuvrant(const Mot* mot);
// The first token of the reading carries the token attribute bit 3.
bool MotJetonInitialAMarque3(const Mot* mot);

// Category 179 (parenthèse), not opening.
bool MotEstParentheseFermante(const Mot* mot);
// Category 197 (symbole typographique) written "-".
bool MotEstSymboleTiret(const Mot* mot);
// One sense has semantic trait 1674, else the written form is the ligature
// "ﬁ" alone.
bool MotPeutAvoirSemantique1674OuFormeFi(const Mot* mot);
// Category 157, 164, 168, 167, 155, 165, 166 or 172, in that order.
bool MotEstConjonctionDeCoordination(const Mot* mot);
// One of the four proper-noun class indicators.
bool MotEstNomPropreClasse(const Mot* mot);
// A word that may open a segment by its category alone (cached, bit 8).
bool MotEstAmorceDeSegment(const Mot* mot);
// A run of segment openers from the sentence's first token reaches the word
// (cached, bit 4).
bool MotEstDansAmorceInitiale(const Mot* mot);
// A boundary before what follows the word; `relache` admits more words (a
// mid-sentence coordinating conjunction, adverbs after a comma ...).
bool MotEstFrontiere(const Mot* mot, bool relache);
bool MotEstFrontiereLarge(const Mot* mot);
bool MotEstFrontiereStricte(const Mot* mot);
// The word closes a segment: point, colon, semicolon, dash, a closing
// bracket, a closing quote or symbol at the end or before another closer
// (cached, bit 1).
bool MotFermeSegment(const Mot* mot);
// A sentence starts after the word (cached, bit 2): the test that
// Mot::SuitDebutOuMarque applies to the reading ending where a word starts.
bool MotPrecedeUnDebutDePhrase(const Mot* mot);
// Mot::SuitDebutOuMarque's answer with the installed test of the sentence
// start's marks: the reading's analyser taken by its kept cast and
// MotPrecedeUnDebutDePhrase's kept answer read in place, so the same
// readings are read (those ending where the word starts, up to the first
// that passes) for the same answer. Another installed test is asked through
// the word.
bool MotSuitDebutOuMarque(const Mot* mot);
