#pragma once
// Word tests on the text a reading carries, and the boundary tests that let
// a verb stand for the end of a segment. The rest of the family is in the
// member table MotsFormesVerbalesEtTexte.membres.

class Mot;

// A relaxed boundary (MotEstFrontiere with true) that is no quote (176):
// true. Otherwise, when the word is no conjugated form and is not "ne"
// (known lexeme 242) before a conjugated verb, or when another reading at
// its start (readings of kind 1 to 5 left out) is a noun or an adjective
// (hors traits 1223-1227), a proper noun or a comparative adverb (36): the
// word is a preposition 4, 5, 6 or 8 (MotEstPreposition4_5_6_8). Otherwise
// true.
bool MotFrontiereOuVerbeConjugue(const Mot* mot);
// A relaxed boundary that is no quote: true. A verb, or "ne" before a verb,
// that no other reading at its start (kind 1 to 5 left out) reads as a noun
// or an adjective (hors traits 1223-1227): true. Otherwise the word is a
// preposition 4, 5, 6 or 8.
bool MotFrontiereOuVerbe(const Mot* mot);

// The reading's text (its written form, up to its terminating zero) is an
// internet address with its scheme (EstAdresseInternet); an empty or
// missing text is not.
bool MotTexteEstAdresseInternet(const Mot* mot);
// The reading's text differs from the text of the sentence over the word's
// tokens: the two are compared byte for byte within both lengths, every
// apostrophe-like byte read as one sign (the reading has the lexicon's
// apostrophe, the text may have the typographic one), and texts of unequal
// lengths differ (a reading without a sentence is compared with
// its own form, and so differs from nothing).
bool MotTexteDiffereDeLaPhrase(const Mot* mot);
