#pragma once
// The blanks between two adjacent words of an analysed sentence: the pairs
// around pair signs, before and after punctuation signs and in the contexts
// of numbers, names and dates follow the writer's settings (one on/off
// setting per family); every other pair follows fixed rules: one ordinary
// space, none next to some signs, no superfluous spaces. The rules never
// edit the text: they record the corrected spacing on the left word with
// the detection, and the corrector writes it when the writer accepts.

#include <cstdint>

class Mot;
struct typCadreNoeud;

// The pair of the word W and the word R that follows it; `cadre` is the
// link context of W's node. Called for each pair whose right word is not
// marked for deletion.
void VerifieEspacementEntreMots(Mot* gauche, Mot* droite, const typCadreNoeud* cadre);
// The space after the final punctuation of the sentence (W its last word).
void VerifieEspaceApresPonctuationFinale(Mot* mot);
// The test of the words after a proper noun and an opening parenthesis: a
// currency symbol, or a number, a word of category 84, a symbol or a word
// of its kind followed by one.
bool MotSuivantAccepteSansEspace(Mot* mot, void* argument);
