#pragma once
// Word separators of the engine's 8-bit text, as the lexical stage cuts words.

// True for a Mac Roman separator (EstSeparateurMacRoman), a line feed, a
// carriage return, & ' + - < = > / `, and the bytes ´ – — ‘ ’.
bool EstSeparateurMotMacRoman(char c);
