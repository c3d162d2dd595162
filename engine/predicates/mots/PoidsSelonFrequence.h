#pragma once
// The neighbour lists of the lexemes and the weight adjustments of a
// reading before parsing. A lexeme may keep, for each list trait 255 to 274,
// an increasing list of the lexemes that commonly stand next to it in one
// construction (255 "W X", 256 "X W", 274 "W X" with a noun, 257, 258, 262,
// 268 and 269 "W P X" after a preposition P, 263, 264 and 267 "W P D X"
// after a preposition and a determiner D). A rare reading that the lists
// tie to its neighbours regains weight (its competitors of the same
// category lose some), and a reading whose weight was lowered for its
// rarity gets it back when the determiner before it agrees with it.
//
// The next and the previous word are the first retained reading starting
// where the word ends (ending where it starts) that passes the test, the
// readings of kind 1 to 5 left out. A word without an analyser finds no
// neighbour, and the tests that need one are false.

#include <cstdint>

class Analex;
class Mot;

// What the list searches hand to their tests: the listing word (forward
// searches) or the listed word (backward ones), the list trait, and a test
// that the listed word must also pass (none when null).
struct CadreListeCooc {
    const Mot* mot = nullptr;
    uint16_t code = 0;
    bool (*test)(const Mot*) = nullptr;
};

// The list predicates.
// X may be listed (Mot::ALexieTrait1341), passes the frame's test, and the
// frame's word lists it under the frame's code.
bool ListeContientSuivant(const Mot* x, const CadreListeCooc& cadre);
// Y holds lists, has the frame's code, and lists the frame's word under it.
bool ListeContientMot(const Mot* y, const CadreListeCooc& cadre);
// D passes MotEstDeterminantListable and the next word after it passes
// ListeContientSuivant with the frame.
bool DeterminantSuiviDeListe(const Mot* d, const CadreListeCooc& cadre);
// P is the preposition of the frame's code (MotEstPreposition6HorsSorte1a4
// for 258, 267 and 269; MotEstPreposition5 for 257, 264 and 268;
// MotEstLexiePrepositionListe for 262 and 263; any other code: false) and
// the word after it is listed (257, 258, 262, 268, 269: ListeContientSuivant)
// or is a determiner followed by a listed word (263, 264, 267:
// DeterminantSuiviDeListe).
bool SuivantApresPrepositionDansListeCooc(const Mot* p, const CadreListeCooc& cadre);
// P stands before X (or before X's determiner): the code follows from P
// (MotEstPreposition5: 257 when direct, else 264 after a determiner, else
// 268; MotEstPreposition6HorsSorte1a4: 258, 267, 269; MotEstLexiePrepositionListe,
// never direct: 263 after a determiner, else 262), and the word before P
// lists X under it.
bool PrecedentListePrepositionCooc(const Mot* p, const Mot* x, bool apresDeterminant, bool direct);
bool PrecedentListeApresPreposition(const Mot* p, const Mot* x);
bool PrecedentListeApresDeterminant(const Mot* p, const Mot* x);
// P before the noun X: a noun listing X under 274; a preposition
// (MotEstPreposition4_5_6_8) after a word that lists X; a listable
// determiner after such a preposition.
bool PrecedentListeNom(const Mot* p, const Mot* x);

// The list tests of one word.
// W has the list trait and the words after it match the construction of
// the code (255 and 274: the next word; 257, 258, 262, 263, 264, 267, 268
// and 269: after a preposition); any other code is false.
bool ListeTrouveSuivant(const Mot* w, uint16_t code, bool (*test)(const Mot*));
bool MotListesCoocTrouventSuivant(const Mot* w);
bool MotListe256TrouvePrecedent(const Mot* w);
bool MotEstListeParSuivant256(const Mot* x);
bool MotEstListeParPrecedent(const Mot* x);

// The two-reading tests (candidate, reference) of the list members.
bool AutreLectureNomAvecListes(const Mot* autre, const Mot* mot);
bool AutreLectureMemeCategorieHorsSorte(const Mot* autre, const Mot* mot);

// The percentage by which the lexical stage weighs a rare reading: 79 with
// the frequency mark, else 89 with trait 1226, 63 with 1227, 37 with 1223,
// 12 with 1224, else 100 (never 0).
uint32_t PourcentagePoidsRarete(const Mot* mot);
// The weight that the reading lost for its rarity, given back (never above
// the full weight); nothing for no reading.
void RetablitPoidsFrequence(Mot* mot);

// Raises or lowers the weight of the reading by its frequency and the
// neighbour lists of its lexeme.
void AjustePoidsSelonFrequence(Analex& analex, Mot* mot);
// Restores the weight of the reading when its agreement is confirmed.
void RetablitPoidsSelonAccord(Analex& analex, Mot* mot);
