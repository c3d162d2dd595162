#pragma once
// Whether a pronoun ending in «e» («me», «te», «se», «le», «ne») is elided
// before a form of the word: the form begins with a vowel, or with an «h»
// that the word's lexeme elides before (Mot::LexieTesteInitiale with code
// 0). Without a word, only a vowel elides.

class Mot;

bool CommenceParVoyelleElidable(const Mot* mot, const char* forme);
