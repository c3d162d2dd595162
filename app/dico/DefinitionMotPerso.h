#pragma once
// The definition of a personal word the lexicon listed, as the store gives
// it back (Mac Roman, its marker in front); empty for a word of no personal
// record or without definition. Apart from the commands that use it: the
// lexicon's personal lexeme and the personal dictionary's word record each
// declare the table of kinds.

#include <string>

class Mot;

std::string DonneDefinitionMotPerso(Mot* mot);
