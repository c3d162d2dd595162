#pragma once
// Fixed texts of the definitions streams: the construction headings (codes
// 0x15 to 0x1C), the abbreviations (bytes 215 to 255) and the text of code
// 241, which depends on the category. Texts are Mac Roman.

#include <cstdint>

// The heading of a construction code 0x15 to 0x1C; null for 0x1C and for
// any other code.
const char* DonneEnTeteConstruction(int code);

// The text a byte 215 to 255 stands for; null for any other byte.
const char* DonneAbreviationDefinition(int code);

// The text that replaces code 241 for a category, and its length.
void DonneTexteAction(uint16_t categorie, const char** texte, int* longueur);
