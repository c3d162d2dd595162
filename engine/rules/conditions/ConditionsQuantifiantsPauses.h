#pragma once
// The tests that the conditions of a number before its noun (functions 197
// and 110), of a comma pause after or before a node (294 and 295), of an
// address (189 and 5), of a capitalised name apposed with function 193 and
// of a word added before a clause (97) share. The conditions themselves are
// declared in the generated ConditionsReglesBinaires.h.

class SArbre;

// The number `nombre` may quantify or determine the noun `nom`: screened by
// the noun's other readings, its ordinal or coordinated modifier 138 (a
// value above 999 refuses; a number without a value fails that
// comparison), the number's category and form, and weighed by the noun's
// traits. The flag is not read.
bool VerifieNombreAvecNom(SArbre* nom, SArbre* nombre, bool drapeau);

// The category a node takes when it receives a comma pause, written to the
// candidate: its own in the simple case; else by its category (469 gives
// 464, 424 425, 299 308, 420 421, 319 264, a noun 514, 435, 385, 264 or one
// of the apposition categories 303-309, a verb 316, 384, 515, 264, 342, 283
// or 465, and so on). False refuses the pause.
bool ChoisitCategoriePause(SArbre* noeud, SArbre* autre, bool appliquer);

// A street or city name that an address number or a city attaches to.
bool EstNomDeVoieOuDeVille(SArbre* noeud);

// A capitalised noun whose children are a determiner of trait 1066 and comma
// pauses, without a right child 51; weighed 90 % when the determiner is not
// capitalised.
bool EstNomMajusculeDetermine1066(SArbre* noeud);
