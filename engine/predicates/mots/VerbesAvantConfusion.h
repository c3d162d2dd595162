#pragma once
// The confusion tests of the homophone records that look for the verb
// before the word (over one adverb at most) or walk back a few readings:
// written by hand because one returns a reading and one takes a depth.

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
