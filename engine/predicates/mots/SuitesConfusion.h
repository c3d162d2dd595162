#pragma once
// The confusion tests of the homophone records that call themselves on the
// reading before or after the word (through a run of adverbs, of
// adjectives, of personal pronouns). Each call keeps the answer for every reading it has tested,
// so that a reading reached along several paths of the sentence's readings
// is tested once: a call is linear in the sentence.

class Mot;

// «aller» (known lexeme 104) singular, or third person but not future,
// after «il» (known lexeme 200, masculine singular) or after «il» and the
// auxiliary «être» (category 206, known lexeme 185); or an adverb (35) after
// a reading that passes this test.
bool TesteConfusionAux12(const Mot* mot);

// Trait 1114 or 246, semantic trait 1862 of a sense, category 69, 71, 73,
// 74 or 75; or an adjective (51) before a reading that passes this test.
bool TesteConfusionAux84(const Mot* mot);

// Not asked a hyphen (the second marks byte's bit 4), and known lexeme 79,
// a pronoun of category 150 or 146, masculine «il» (200), known lexeme 252
// or 212, category 122 with mark 4, or a personal pronoun with mark 4 or
// after a reading that passes this test.
bool TesteConfusionAux95(const Mot* mot);
