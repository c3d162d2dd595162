#pragma once
// The typographic conventions of numbers: a unit, a symbol or an
// abbreviation beside a number in figures or in letters (the number
// rewritten in figures before a symbol), the familiar numeral expressions of
// durations, and suspension points in parentheses. Each stops silently at
// its first failed test (a null node or link included).

#include <cstdint>

class Mot;
class SArbre;
struct typLien;

// The unit noun of the link's node with its number (child 197 or 184) or
// determiner.
void VerifieNombreEtUnite(const typLien* lien, SArbre* determinant);
// «quinze jours», «huit jours» without «de»; the numeral in figures.
void VerifieNumeralFamilier(const typLien* lien);
// Suspension points between parentheses at the root.
void VerifiePointsDeSuspensionEntreCrochets(SArbre* noeud, uint16_t fonction);

// The node's head word is a cardinal (not of category 70, not lexeme 1137;
// a number in figures written as a positive integer).
bool EstCardinalPlurielDeValeur(SArbre* noeud);
bool NoyauEstCategorie69Ou76Ou73(SArbre* noeud);
// The node's head word is an abbreviation (traits 337 to 339 or 345).
bool NoyauEstAbreviation(SArbre* noeud);
bool EstNumeral8Ou15IntroduitParLexie166(SArbre* noeud);
// The long form of an abbreviation as a reading over its tokens: the
// reading of the text of its first variant trait (337, 338, 339, 345, 346)
// that the lexicon has in the word's category (Mot::ChercheVarianteListee);
// null when there is none (then no replacement and no remark follow).
Mot* CreeLectureFormeLongue(Mot* mot);
