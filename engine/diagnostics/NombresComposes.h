#pragma once
// The hyphens of compound numerals (the rectified spelling joins every part
// with hyphens, the traditional one only two numbers below one hundred) and
// the agreement of «vingt» and «cent» and of the vague number «tranquille».
// The checks record on each word the spelling variant it is written in and
// the one its rule expects. The setting choixRectificationOrthographe is
// read at each call: 0 traditional, 1 rectified, 2 both. A null node, word
// or link does nothing; a numeral without a value (SArbre::kSansValeur)
// passes no value test.

class Mot;
class SArbre;
struct typLien;

// The hyphen between a number and the word of function 152 that follows it.
void VerifieTraitDUnionApresNombre(Mot* mot);
// The hyphen of a numeral (head word of category 69 or 73) in its link.
void VerifieTraitDUnionNumeral(const typLien* lien, SArbre* noeud, Mot* mot);
// «vingt» and «cent»: singular or plural by their multiplier and what
// follows them, explained.
void VerifieAccordNumeral(const typLien* lien);
// A verb (category 151) not ending in «t» before a node of category 133,
// under the rectified spelling.
bool MotEstVerbeRectifiableDevant133(const Mot* mot, SArbre* noeud);
