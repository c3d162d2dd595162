#pragma once
// The checks with which the node code decides whether two nodes stand in a
// cooccurrence relation: the relation a collocate node stands in, whether
// the pair is bare enough for it, whether the conditions stored with a
// cooccurrence entry hold; and the small node tests they share. The base
// node holds the cooccurrence entries (its head word), the collocate node is
// the other one of the pair. Relation codes: 255, 256, 257, 258, 262, 263,
// 264, 267, 268, 269, 274 (0: none).

#include <cstdint>

class SArbre;

// The relation of a collocate node, from its category and, for an
// adjective, the rule's head-on-the-left flag (RegleBinaire::teteAGauche):
// 45, 68: 274; 51, 208, 73: 255 with the flag, else 256; 390: 268; 391:
// 264; 405, 407: with a head word of category 68, 267 when the node has
// node flag bit 10 (a determiner attached), else 269, otherwise 269 for
// 405 and 267 for 407; 420: 257; 424: 258; 437: 263 with node flag bit 10,
// else 262; any other category 0.
uint16_t DonneRelationCooccurrence(SArbre* collocatif, bool teteAGauche);

// Whether base and collocate are bare enough for the relation: 256, no
// left dependant of the base and no right one of the collocate; 274, no
// dependant of either; 255, with a collocate of trait 996, no right
// dependant of the base and none of the collocate, else as the others unless
// EstCategorie90OuLexie726PrecedeEtAutreLexie763 holds (false); the others, a
// base with right dependants only when its head word is a noun (45, 68), the
// collocate is neither 420 nor 424 and those dependants are marked or
// commas; then a bare collocate head (EstNoyauNu).
bool RelationCooccurrenceAdmise(SArbre* base, SArbre* collocatif, uint16_t relation);

// The first node is of category 90, or its head word is known lexeme 726
// after a number reading (MotEstNombre71OuCardinalHorsLexie1137); and the
// second node's head word has another reading over its span of known lexeme
// 763.
bool EstCategorie90OuLexie726PrecedeEtAutreLexie763(SArbre* premier, SArbre* second);

// Whether the condition stored with a cooccurrence entry (0, 2244, 2245,
// 2247, 2248, 2275, 2276, 2364; any other holds) holds for the pair under
// the relation; `drapeaux` is the condition's flag word.
bool VerifieConditionCooc(SArbre* base, SArbre* collocatif, uint16_t relation, uint16_t condition, uint16_t drapeaux);

// The node's gender mask has a bit of the code.
bool ArbrePeutEtreDeGenre(uint16_t genre, SArbre* noeud);

// An adjective node (category 51) that is a simple group: its head word has
// trait 996 and every child has function 157, or one sense of its head word
// has semantic trait 1547 and every child has function 15 or 192
// (ignorable children skipped).
bool EstGroupeAdjectifSimple(SArbre* noeud);

// A bare noun head (SArbre::EstNoyauNu): a simple adjective group, or every
// left child is ignorable, marked or of function 23, 110, 223, 224, 227 or
// 295, and every right child ignorable, marked or of function 294 (or 41
// when the head word is known lexeme 410 or 407).
bool EstNoyauNu(SArbre* noeud);

// The head word is known lexeme 410, else 407; when it is, `trouve` (when
// given) is set to true, and left untouched otherwise.
bool NoyauEstLexie410Ou407(SArbre* noeud, bool* trouve);

// The sentence record of the calling thread's analyser has its flag byte
// set and a positive counter; false without an analyser.
bool PhraseCouranteMarquee();

// When `faux` is false, weighs the current candidate by 85 percent (with
// `applique`); always true.
bool PondereA85SiFaux(SArbre* a, SArbre* b, bool faux, bool applique);

// Whether the node's person mask has the bit of person `personne`: value 4
// for 3, 2 for 2, 1 for any other number.
bool ALaPersonne(uint32_t personne, SArbre* n);
