#pragma once
// Fixed texts of the definitions streams: the construction headings (codes
// 0x15 to 0x1C), the abbreviations (bytes 215 to 255) and the text of code
// 241, which depends on the category, and the usage labels. Texts are Mac
// Roman.

#include <cstdint>

// The heading of a construction code 0x15 to 0x1C; null for 0x1C and for
// any other code.
const char* DonneEnTeteConstruction(int code);

// The text a byte 215 to 255 stands for; null for any other byte.
const char* DonneAbreviationDefinition(int code);

// The text that replaces code 241 for a category, and its length.
void DonneTexteAction(uint16_t categorie, const char** texte, int* longueur);

// Usage labels, indices 0 to 150: 0 to 87 domains (in capitals), 88 to 148
// usage and register, 149 empty, 150 "ou".
inline constexpr int kNbMarquesUsage = 151;
inline constexpr int kMarqueUsageOu = 150;
inline constexpr int kMarqueUsageVide = 149;

// The text of a usage label; null out of range.
const char* DonneMarqueUsage(int index);
// The adjective form of a usage label ("familier" for Familier); "" when it
// has none or out of range.
const char* DonneMarqueUsageAdjectif(int index);
// The class digit of a usage label: '5' domains (0 to 87), '6' the labels
// 102, 103, 117, 128 and 129, '4' the others up to 148; 0 for 149, 150 and
// out of range.
char DonneClasseMarqueUsage(int index);
