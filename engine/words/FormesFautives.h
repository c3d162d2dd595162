#pragma once
// The explanations that the lexical stage attaches to a reading whose written
// form is wrong while its correct word is known (a badly conjugated verb, a
// plural given to an invariable word, «chevals» for «chevaux»), and to a
// dash, a space or an apostrophe written where a hyphen is required. Both
// file a grave detection (gravity 2, extra byte 0) in the word's detection
// list 0; the messages are those of messages-formes-fautives.messages.

#include <cstdint>

class Mot;

// Marks the word's form as corrected (both corrected-form marks), then,
// unless the word's analyser is in state 1 or 2, the word is a spelling
// correction (a distance other than 0) or it has trait 56 or 57, files the
// message of the first matching case. The low four bits of `sorte` choose
// the family of a word of category 42 to 150: 4 a plural of a word that has
// none, 6 an inflection of an invariable word, any other value an
// ill-formed inflection. Verb forms and the categories outside 42 to 150
// have their own messages. Nothing for no word.
void SignaleFormeFautive(Mot* mot, uint8_t sorte);

// A conjugated form the lexicon lacks, `texte` as written, read as the form
// of the same verb, person and tense that the reading holds («faisez» read
// as «faites»): marks the form as corrected (both marks) and files the
// message that names the text, the verb and the form, with the spelling
// number, since the word as written is no word of the lexicon. Nothing for
// no word or a reading that is no verb form.
void SignaleFormeVerbaleAbsente(Mot* mot, const char* texte);

// The character found where the hyphen belongs (Mac Roman): an en or em
// dash (0xD0, 0xD1), a space, or an apostrophe or accent (0x27, 0x60, 0xAB,
// 0xD4, 0xD5) marks the word's form as corrected (mark 1 only) and files
// its message (type 26, category 571, flags 1); any other character files
// nothing and leaves the word unmarked.
void SignaleTraitDUnion(Mot* mot, char caractere);
