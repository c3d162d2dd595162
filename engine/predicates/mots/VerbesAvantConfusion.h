#pragma once
// The confusion tests of the homophone records that look for the verb
// before the word (over one adverb at most) or walk back a few readings:
// written by hand because one returns a reading and one takes a depth, and
// the verb after the word that one record asks for.

class Mot;

// The verb before the word: the first retained reading ending where it
// starts that is a verb (151), an auxiliary (206), a past participle (205)
// or category 207; when there is none, the same before the first adverb
// before the word (MotEstAdverbeHorsTraits1223a1227). Null when both fail
// or for no word. The reading is used by the caller and not kept.
const Mot* TesteConfusionAux34(const Mot* mot);

// Not masculine singular, not after a noun (45) whose gender and number
// share a bit with the word's, and after a verb (TesteConfusionAux34)
// without trait 2658.
bool TesteConfusionAux35(const Mot* mot);

// TesteConfusionAux35, the verb before being known lexeme 189 or 1027.
bool TesteMotConfusion189(const Mot* mot);

// TesteConfusionAux35, the verb before having trait 2681.
bool TesteMotConfusion190(const Mot* mot);

// A first or second person singular pronoun of category 113, or another
// reading at the token of known lexeme 79; else, at depth 4 at most, the
// same of the first reading before (depth + 1): the word and at most four
// readings before it.
bool TesteConfusionAux64(const Mot* mot, int profondeur);

// TesteConfusionAux64 from depth 1.
bool TesteConfusionAux65(const Mot* mot);

// The verb that follows the word: the next verb (151); without one, the
// past participle (205) after the next auxiliary (206), else after that
// auxiliary and a personal pronoun (113) that follows it. Null when none,
// or for no word.
const Mot* VerbeApresConfusion219(const Mot* mot);

// VerbeApresConfusion219 exists and its construction list holds the pair
// (4, 2537) (Mot::VerbeAConstruction).
bool TesteMotConfusion219(const Mot* mot);

// The infinitive «voir» (the word test of its homophone row, which offers
// the conjunction «voire») written where its context reads a gradation
// rather than a verb: right after a comma, before the adverb «même»
// («, voir même»), or between two words of one kind, the word before the
// comma and the word after «voir» both adjectives or past participles
// («difficile, voir impossible»), both adverbs («souvent, voir
// toujours») or both cardinal numerals («deux, voir trois jours»). A verb
// takes no adjective, adverb or numeral alone as its complement there;
// before a determiner or a noun («des livres, voir des films») the
// infinitive is a verb of the list, so it is refused, as it is anywhere
// else («Je vais voir un film.»).
bool MotEstInfinitifSelonContexte(const Mot* mot);
