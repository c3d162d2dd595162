#pragma once
// Node tests of the rule conditions on the lexical and semantic traits of a
// node's head word, of its determiner (left child of function 110) and of
// the other node. The node callbacks and trait alternatives of one
// expression are rows of tables/NoeudsTraitsEtLexies.membres (NoyauATrait1108,
// NoyauAvecFanionEntree2SansTrait1166, NoyauEstAdverbe35Trait1345,
// NoyauATrait191_167_172_197Sans1348, EstTrait990_981_982,
// EstSansCategorie208AvecTrait1003Ou1002, EstVideAvecTrait1052,
// EstVideAvecTrait1037Ou1017, ComplementsParmi23AvecTrait991,
// EstTrait2537Hors287Ou781, EstTrait1419AvecDeterminant1064Ou1074). A null
// node makes each of them false.
//
// "Marked" is carrying one of the first-word marks 0x18F00000 (the negation
// of SansMarques18F00000); the value of a trait is the byte the lexeme
// attaches to it (OctetTraitMot; 128 for a trait given without one).

#include <cstdint>

class SArbre;

// ---- Node callbacks. ----

// No right child, node category 36 or 37, no trait 1047, and no reading
// ending where the node starts passes MotEstPreposition6SansValeur529.
bool EstNoeud36Ou37SansTrait1047(SArbre* noeud);
// Node category 36, 37 or 287 and the other node without trait 1046; then
// true unless the node is known lexeme 579, for which the other node must
// pass EstTrait1451OuTrait1037Sans1036.
bool EstNoeud36_37_287SansTrait1046(SArbre* noeud, SArbre* autre);
// Node category 36 or 37 without trait 1040 nor right child, before an
// unmarked other node.
bool EstNoeud36Ou37SansTrait1040(SArbre* noeud, SArbre* autre);

// ---- Trait alternatives. ----

// Trait 980; or EstTrait990_981_982 without a right child of function 82 or
// 84; otherwise NoyauEstAdjectif51ATrait981_983_984_985_986.
bool EstTrait980OuSansComplement82(SArbre* noeud);
// False for a node of category 51 passing
// NoyauEstAdjectif51ATrait981_983_984_985_986; otherwise trait 2509, 2510,
// 2511, 2499, 2512 or 2513.
bool EstSansAdjectifQualifieAvecTraits2499a2513(SArbre* noeud);
// A right child of function 45 of category 51 passing
// EstSansAdjectifQualifieAvecTraits2499a2513.
bool AComplement45Adjectif51Trait(SArbre* noeud);
// Trait 1451 on a lexeme written without a blank; else, unless the writer's
// skill (habilete) is 2, trait 1037 without trait 1036.
bool EstTrait1451OuTrait1037Sans1036(SArbre* noeud);
// Trait 1421 without 1419, 1166 and 1195; all left children of function
// 110, the first one existing and passing EstDeterminantATrait1064Singulier.
bool EstTrait1421AvecDeterminant1064Singulier(SArbre* noeud);
// The other node of category 424 and the node failing NoyauATrait2532Ou2467;
// or the other node of category 151 and the node without trait 2525.
bool EstNoeud424OuVerbeSansTrait2525(SArbre* noeud, SArbre* autre);
// Node category 368; or a right child C of function 84 of category 469
// (true, after weight x 75 % when EstCategorie367AvecComplement84Valide
// holds on the node), or of category 492 or 553 (whether C has trait 1290).
bool EstNoeud368OuComplement84(SArbre* noeud);

// ---- Tests on the node, its children and the other node. ----

// The other node of trait 374 and unmarked; the node without right child,
// not known lexeme 1112 and failing NoyauEstLexie532Ou639Ou1115.
bool EstTrait374SansLexie1112(SArbre* noeud, SArbre* autre);
// True for a marked node, one with children or of known lexeme 874. Else,
// with trait 1026 or 1027: node category 43 without trait 1256; without
// them: any category but 43, or 43 without trait 1256.
bool EstMarqueOuCompletOuSansTrait1026Ni1027(SArbre* noeud);
// False for node categories 113, 122, 176 and the personal pronouns; false
// for an adverb node (35) of trait 1036 without children whose head word
// ends where the other node's left child of function 23 begins. An adverb
// node with a right child 294 and a left child 295 must have other
// children; else true.
bool EstNonPronomSansComplementVirgule(SArbre* noeud, SArbre* autre);
// Trait 194, 170, 173 or 195; then true unless NoyauEstLexie673Ou803 holds
// with a determiner of trait 1066, in which case false for a right child of
// function 248 of category 489 or of function 87 of another category than
// 469, and else whether some child (comma pauses passed over) has a
// function other than 227 and 110.
bool EstTraitsDeterminant1066Admis(SArbre* noeud);
// False for an other node that is marked or a coordination; true when the
// other node has trait 1343 and the node semantic trait 1703; else
// AdverbeTrait1342Ou1057ApresNom.
bool EstTrait1343Semantique1703OuAdverbe(SArbre* noeud, SArbre* autre);
// Semantic trait 1641, 1726 or 1783, or trait 1213, with a determiner of
// trait 1066 and number 1 whose gender has 2; then true without semantic
// trait 1641, and with it whether all children are of functions 110 and 224
// (comma pauses passed over).
bool EstSemantique1641AvecDeterminant1066Feminin(SArbre* noeud);
// No trait 2126, and another reading over the head word's span (of the
// first conjunct's, for a coordination) passes
// MotEstInfinitifAvecDrapeauLexieVerbe; then true without children, else
// weight x 75 % and false.
bool EstSansTrait2126AvecLectureInfinitive(SArbre* noeud);
// EstSansTrait2126AvecLectureInfinitive, and a node of the other node's
// right edge passes EstNomTrait2529NonPondere.
bool EstSansTrait2126EtBordDroitNominal(SArbre* noeud, SArbre* autre);
// Trait 374 of value 128, no children, and the other node of trait 2658.
// Then, when the reading after the node is an adjective
// (MotEstAdjectifSansTrait1004NiValeur59, no reference word), 1 goes into
// `adjectif` and true; else, when a reading after the node passes
// MotEstParticipe208SansEtat, 1 goes into `participe` and true; else false.
// Only the flag of the branch taken is written (and only when given).
bool EstTrait374Valeur128AvecTrait2658(SArbre* noeud, SArbre* autre, uint8_t* adjectif, uint8_t* participe);
// Trait 1368, or known lexeme 874 or 326. Before the other node: the second
// mark 512 is given unless the node starts the sentence or follows a wide
// boundary; after it: false unless the node is set apart or at the start,
// or carries the first-word mark 0x1000000. Known lexeme 326 must be of
// node category 555 and the new node loses mark 0x40000; categories 21 and
// 30 lose mark 0x80. Then true.
bool EstTrait1368OuLexie874Ou326(SArbre* noeud, SArbre* autre);
// Another reading over the head word's span passes
// MotEstLexie920ParticipePresent; all children of function 23 (comma pauses
// passed over), the first existing, before the node and passing
// EstVideAvecTrait1037Ou1017.
bool EstPrecedeComplement23Adverbial(SArbre* noeud);
// A left child I of function 227 starting at the node's first token whose
// head word ends where that of a determiner D of trait 1066 begins; then
// true for a D whose number has 2 without a left child of function 197;
// else NoyauATrait1069DeValeur128 when NoyauATrait1069HorsSemantique1641Et1668
// holds; else false.
bool EstIntroduitMemeDebutDetermine1066(SArbre* noeud);
// NoyauEstLexie673Ou803 with a right child of function 137 or 248; trait
// 193 or 169 without right child; else, for a right child C of function 85
// whose left child of function 223 is known lexeme 166, whether the head
// words of the node and of C are of the same lexeme.
bool EstLexie673Ou803AvecComplementOuTrait193(SArbre* noeud);
// With `estNombre`, a number word (head word category 71) of an exact value
// from -50 to 100: true. Then a noun of trait 2514 only: with `tolerant`, a
// node of category 45 is true; with trait 2032, whether the determiner D
// passes NoyauEstLexie307Ou961OuCategorieDeClasse583; otherwise D is
// needed, true of trait 1064 or node category 255; `estNombre` refuses,
// trait 1066 accepts, `tolerant` refuses; last, D of category 61 or 62.
bool EstNomTrait2514Determine(SArbre* noeud, bool estNombre, bool tolerant);
// No left child of function 290, NoyauASemantique1664, a determiner (when
// present) of trait 1066 or 1068 and number 1, all right children of
// functions 137 and 43; then true without a child of function 137, and
// without a determiner whether that child is known lexeme 996.
bool EstSemantique1664AvecComplement137Lexie996(SArbre* noeud);
