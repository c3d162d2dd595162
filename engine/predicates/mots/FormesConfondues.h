#pragma once
// The hand-written word tests of the variant readings of confusable verb
// forms (MotsFormesConfondues.membres): the two that call themselves on
// the reading before the word, the provenance test and the auxiliary or
// listed-lexeme test of a reading before a participle.
//
// The self-calling tests keep the answer for every reading they have tested
// in a memo: the lexical stage's pass gives one memo to all its calls, so
// that a run of pronouns is walked once in the pass; a call without one
// keeps its answers for that call only.

#include <unordered_map>

class Mot;

struct MemoFormesConfondues {
    std::unordered_map<const Mot*, bool> imperatifs;
    std::unordered_map<const Mot*, bool> sujets;
};

// The reading is no spelling correction (Mot::DonneEcart is 0; false for no
// word).
bool EstSansCodeProvenance(const Mot* mot);

// A verb (151) whose moods include the imperative (8), of number 2 and
// person mask 2; else known lexeme 365 after a reading that passes the test.
bool EstImperatifPluriel2eOuLexie365(const Mot* mot);
bool EstImperatifPluriel2eOuLexie365AvecMemo(const Mot* mot, MemoFormesConfondues& memo);

// Known lexeme 366; known lexeme 1123 after a reading of category 157, 164
// or 168; or a personal pronoun other than known lexeme 321, known lexeme
// 242 or a word of category 128, after a reading that passes the test.
bool EstSujetDeuxiemePersonnePluriel(const Mot* mot);
bool EstSujetDeuxiemePersonnePlurielAvecMemo(const Mot* mot, MemoFormesConfondues& memo);

// The word `mot` (a reading before `autre`) is an auxiliary (category 206),
// unless it is known lexeme 185 written with a capital in the indicative
// present third person singular («Est»); or of category 207 and known lexeme
// 110; otherwise it lists the lexeme of `autre` under trait 255.
bool EstAuxiliaireOuListeLexie255(const Mot* mot, const Mot* autre);
