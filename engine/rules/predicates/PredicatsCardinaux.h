#pragma once
// Node tests of the rule conditions on cardinal numbers (SArbre::EstCardinal).
// A null node makes each of them false.

class SArbre;

// A cardinal (SArbre::EstCardinal) whose head word is not known lexeme 1137.
bool EstCardinalHorsLexie1137(SArbre* noeud);

// A cardinal whose head word is not of category 70, is of category 71 (a
// number in digits) only when the word carries bit 1 of its second marks
// byte, and is not known lexeme 1137.
bool EstCardinalNonChiffreSans1137(SArbre* noeud);

// EstCardinalNonChiffreSans1137 and a value (SArbre::DonneValeurNombre)
// other than 1.
bool EstCardinalNonChiffreNonUn(SArbre* noeud);

// A cardinal whose head word is not known lexeme 1137 and whose value is not
// 1.
bool NoyauEstCardinalHorsLexie1137NonUn(SArbre* noeud);
