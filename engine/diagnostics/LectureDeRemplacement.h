#pragma once
// The reading that a correction proposes in the place of a word: the same
// tokens read as a known lexeme with a word category, filed among the
// sentence's readings by the lexical analyser of the current analyser. The
// builders store it as the node's head word, so that the detection raised
// after it shows the replacement.

#include <cstdint>

class Mot;
class SArbre;

// The maker of such a reading (tests install their own); null when it cannot
// be made.
using FabriqueLectureDeLexie = Mot* (*)(Mot* mot, uint16_t lexie, uint16_t categorie);
// Installs the maker (null: back to the analyser's).
void InstalleFabriqueLectureDeLexie(FabriqueLectureDeLexie fabrique);

// The reading of known lexeme `lexie` (1 to 369, a fixed reading) of word
// category `categorie` over the word's tokens; null without a word, an
// analyser, a fixed reading of that number, or when the readings refuse it.
Mot* ChangeDeLexie(Mot* mot, uint16_t lexie, uint16_t categorie);
// The node's head word replaced by that reading; false (nothing changed)
// when it cannot be made.
bool RemplaceNoyauParLexie(SArbre* noeud, uint16_t lexie, uint16_t categorie);
