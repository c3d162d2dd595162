#pragma once
// The questions the analyser asks of the nodes it combines: weightings of
// the candidate node under construction (through PondereCandidat, the
// candidate's weight byte starting at 128), a few yes-or-no tests of a node
// or of a node with a code, and the search of the complement that a
// condition code designates. A null node makes a test false and weighs
// nothing; a weighting given a null node answers false.

#include <cstdint>

class Mot;
class SArbre;
class Tas;
struct MaillonParcours;

// Link 270 in the analyser's second mode: nothing when x's head word has
// indicator 0x40000; otherwise x 60 % when the person masks of x and y share
// no bit, then x 90 % when their agreement numbers share no bit. True.
bool PondereAccordPersonneNombre(SArbre* x, SArbre* y);
// Link 270: x 85 % when the head word of y or of z is a reading of kind 1
// to 4, or when y and z share no person bit or no agreement-number bit; then
// x 50 % when x's head word is known lexeme 250 and z has a left child
// headed by known lexeme 118, or x's is 366 and z's left child is headed by
// 117. True.
bool PondereAccordOuCoordination(SArbre* x, SArbre* y, SArbre* z);
// Link 47, by the form gender and number of the head words of y and z:
// both shared: true; genders shared, numbers not: x 85 %, true; genders
// disjoint: false when z's head word has y's lexeme, y ends with its head
// word and w is a coordination of kind 4 or 8, else x 85 %, true.
bool PondereFormeGenreNombre(SArbre* x, SArbre* y, SArbre* z, SArbre* w);
// Node b rebuilt as a dependant matching node a under function f: by the
// difference of their word counts (none up to 2, 100 - 6 (d - 2) % from 3
// to 10, 52 % beyond), then by their determiners (for noun groups) or by
// the lexemes of their introducers. True.
bool PondereDistanceDeterminant(SArbre* a, SArbre* b, uint16_t fonction);
// Node o weighed for node x: for o of node category 469, x 90 % when every
// right child of x has function 45, else x 80 %. True.
bool PondereComplementVerbal(SArbre* x, SArbre* o);
// The percentage of an attachment: 48 with first mark 2 or 4 and a left
// child linked by 52, 53, 55, 57, 58, 59, 64 or 268, else 64; doubled when
// the leftmost left dependant's function is 135. Only 48, 64, 96 or 128
// (64 for no node).
uint8_t DonnePourcentageAttache(SArbre* noeud);

// The node lacks both second-mark bits 0x4000000 and 0x8000000.
bool SansMarquesSecondairesC000000(SArbre* noeud);
// Node category 53, code 8 or 4, and a coordination whose every conjunct is
// headed by known lexeme 115.
bool DeterminantCoordonneLexie115(SArbre* noeud, uint16_t code);
// Code 8 or 256 and a node category of class 633 or 641.
bool EstCategorieClasse633Ou641Code8Ou256(SArbre* noeud, uint16_t code);
// The node condition of the code, without a walk link, relaxed.
bool SatisfaitCondition1(SArbre* noeud, uint16_t code);

// The node a condition code designates from the node (or, for code 2455,
// from the walk link): a right child of the code's function and category,
// some codes also asking for its introducer's lexeme; null otherwise.
SArbre* ChercheNoeudParCode(SArbre* noeud, uint16_t code, const MaillonParcours* maillon);

// The re-categorised copies of a node that the analyser files in its chart,
// in this order. A head word of form flag 5: known lexeme 346, known lexeme
// 2 of mark 0 and the categories of EstCategorie176a180_189_191_197_196
// lose the flag; any other gets a copy of node category 261, weighed 44/128
// for known lexemes 249, 882, 250, 365, 1167, 366 and 170, else with the
// node itself lowered to 125/128 when the word has no other distinct
// reading. Then a noun of trait 1127 or 1247 or of semantic trait 1711
// (MotEstNomATrait1127Ou1247OuSemantique1711) ends the work: known lexeme
// 1020 makes the node itself of category 511; with trait 1206 a copy of
// category 512 when the node is at the start or after a comma and at the
// end or before one; otherwise a copy of category 511, unless the word has
// trait 990 or 1207, or semantic trait 1711 with a reading of category 167
// over its span. Otherwise a node of another category than 128 whose head
// word has trait 1289 gets an implicit subject: a copy of fixed word 79
// over the node's span, its morphology taken again, of indicator 0x40000,
// as its first child under function 270 (flag 0x100 only, the span not
// widened), and none when the fixed word cannot be had. A node of category
// 128 gets a copy of node category 461, third person, singular in number
// and agreement number, weighed by the place of the head word: at the
// sentence start after an opening bracket 83/128; after a punctuation sign
// of trait 1234 115/128 with the node itself lowered to 25/128 when the
// head word starts with a capital (83/128 and the node unchanged when not);
// after neither 115/128 and the node at 25/128; elsewhere 83/128. Nothing
// without a node, a head word, a pool or a current analyser.
void AjouteRecategorisations(SArbre* noeud, Tas* tas);

// A node the analyser may give an implicit subject: a verbal node at the
// sentence start (no coordination) still offering the subject relation,
// without second mark 0x4000 nor first marks 0x10800; its head word of no
// reading kind 1 to 5 nor trait 2670, without another reading over its span
// of weight 128 and category 45, 68, 51, 208 or 35 whose lexical value is
// above 59 or at most 10 below its own (a value the lexicon does not give
// never counts), not Lexie185Ou357Subjonctif3AvecFils97, no left child
// passing FonctionSansMarqueIncidente, and the following reading neither of
// category 113 or 122, of mark 4, nor known lexeme 233 or 340; its leftmost
// dependant of function 135, nothing right of its head word, a weight above
// 108; a head word of weight 128 and a verb mood of bit 1, 2 or 4; then true
// for the third person or the first singular, else without the imperative.
bool EstVerbeInitialCandidat(SArbre* noeud);

// The first-mark bits a new node receives: 128 for a coordination of first
// mark 0x80 with a child passing CoordonneAvecFils28; 0x60080 for a verbal
// node with any of those marks, unless it is an infinitive without an
// introducer; else 0x20000 with that mark and a left child of function 216;
// 0x800 with that mark for class 588 or category 472 or 363; 0x10000 with
// that mark for category 363. 0 for no node.
uint64_t DonneMarquesInitiales(SArbre* noeud);
// Function 3, and the child's child of function 28 is headed by known
// lexeme 874 or by a word of category 21.
bool CoordonneAvecFils28(SArbre* fils, uint16_t fonction);
// False when the word opens a segment, the function is not 270 and (the word
// is not of category 71 or the function is 135); otherwise the word's
// diagnostic is recorded on the node: true.
bool ExpliqueMot(SArbre* noeud, Mot* mot, uint16_t fonction);
// By the link function: 35, 45, 129 true; 57 true for node category 513,
// else as 52; 52, 53, 55, 58, 59, 64, 268 without first mark 0x100000;
// otherwise the child is of node category 461.
bool FonctionSansMarqueIncidente(SArbre* fils, uint16_t fonction);
// The node starts before the other: true with first mark 0x100000; else,
// for functions other than 235 and 96, true without 0x800 and 0x10000.
bool PrecedeSansMarques(SArbre* noeud, SArbre* autre, uint16_t fonction);
// The node starts before the other and has first mark 0x100000.
bool PrecedeIncident(SArbre* noeud, SArbre* autre);
// 57, 58, 59, 64, 268: true; 139: the other node's head word has trait
// 2662; otherwise false.
bool AccordEntreFonctions(SArbre* noeud, uint16_t fonction, SArbre* autre);
// Node category 35 headed by known lexeme 468, or by a word of trait 1036
// or 1015 without the semantic traits 1862 and 1677 nor trait 1037.
bool EstIncidenteLexie468(SArbre* noeud);
// 45: a head word of category 51 or 208; 46, 52, 74, 76, 77, 78, 93, 271:
// true; 84, 87, 89: false for node categories 343, 406, 489, 492 and 493,
// for 436 true unless the introducer is headed by known lexeme 284, else
// true; any other function false.
bool FonctionVerbaleAttendue(SArbre* noeud, uint16_t fonction);
// 22: true for a head word of category 45, else as the default; 36, 268:
// true; default: for the other node of class 612,
// EstCoordinationDeSorte16TousFils3DeCategorie168 of it, else false.
bool FonctionCompatibleCategorie(SArbre* noeud, uint16_t fonction, SArbre* autre);
// A plural number; else, with NoyauATrait1069HorsSemantique1641Et1668, node
// category 405, a determiner of node category 255, or a left child of
// function 110 headed by a word of category 55.
bool EstPlurielOuNombreDeterminant(SArbre* noeud);
// The left child c of a node admitted under the link function and flags,
// beside the other node: true at once with flag 0x100 when c is not a left
// child of the other; false for functions 24, 47, 48, 59, 60, 168, 187,
// 235, 245, 283 and 285, node categories 35-37, 131-133, 287 and 499, and a
// personal pronoun; when c's leftmost descendant is headed by a word of
// category 69, whether its rightmost is not; otherwise true.
bool FilsGaucheAdmis(SArbre* fils, SArbre* autre, uint16_t fonction, uint16_t drapeaux);
// The node admits a complement of the function from the other node: see
// the steps in the code.
bool AdmetComplement(SArbre* noeud, uint16_t fonction, SArbre* autre);

// The first state of a new node's cooccurrence set, by its first mark
// 0x80000000000, trait 1289, its mood mask and, for node category 208, the
// traits 2671, 2665 and 2666 of its head word (the node then gains first
// mark 2); the set is then filtered by the traits of its entries for the
// node, whose expected relations are returned. 0 without a node or a set.
uint16_t PrepareCooccurrence(SArbre* noeud);
// The node gains the other's first mark 0x20; when the other's mood mask is
// exactly 32 (a present participle) the node's own set has relation 1
// filled and the candidates with 256 removed.
void CopieMarquesEtCooc(SArbre* noeud, SArbre* autre, Tas* tas);
// The node's own set after an attachment of the flags: flag 2 closes
// relation 1 when 2 is still offered (else for known lexeme 995 offering 8
// adds relation 3 with 2539); flag 0x20 adds relation 0 with 2616 and
// removes the candidates with 256; flag 1 without 2 validates the set for
// the node (SCoocs::Valide); any of 0x11800 with `dernier` gives the node
// first mark 0x40.
void MetAJourCooccurrence(SArbre* noeud, uint32_t drapeaux, bool dernier, Tas* tas);

// Nodes a and b may be attached in a coordination (c the node they are
// tried with, f the function): false for a comma juxtaposition a, a node b
// of category 113, a head word of indicator bit 16, a node a of category
// 113 under 270 with VerbeLexie110AvecSujetLexie200 (c, a), or b with a
// child of function 134; an auxiliary 185 of category 206 with b of class
// 632 is admitted when c's head word lacks form flag 1; false under 47;
// nodes of different categories outside the noun-group pairs agree by
// their marks 0x800 (both) or 0x10000 (as a has it) unless both are clauses
// or the pairs 51-208 and 21-35 (1133); otherwise a and b agree on marks
// 0x800 and 0x10000.
bool SontAttachablesEnCoordination(SArbre* a, SArbre* b, SArbre* c, uint16_t fonction);
