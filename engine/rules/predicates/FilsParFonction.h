#pragma once
// Node tests of the rule conditions on the children found by syntactic
// function, and the child callbacks that the child walks call with (child,
// extra argument, the child's function): SArbre::UnFilsSatisfaitAvecCode and
// its twins. The tests the member tables can say are rows of
// NoeudsTetesEtCategories.membres. A null node makes each test false; a
// callback given no other node where it needs one answers false.
//
// "X ends where Y starts" compares X's end token (the token after its last
// one) with Y's first token; "ends at its head" is SArbre::SansFilsDroit
// with the comma pauses counted.

#include <cstdint>

#include "engine/parse/SArbre.h"

// ---- Node tests. ----

// A right child of function 108, or without one of function 91, of node
// category 250; otherwise a right child of function 104 of category 253.
bool AComplementDroit108Ou91Cat250Ou104Cat253(SArbre* noeud);
// The other node carries none of the marks 0x18F00000 and the node has a
// right child of function 206.
bool AComplementDroit206EtAutreNeutre(SArbre* noeud, SArbre* autre);
// Some child left of the head, the ignorable ones passed over, precedes the
// node's verbal node under a circumstantial function
// (EstPrecedeeEtFonctionCirconstancielle); false without a verbal node.
bool AFilsAvantNoyauVerbalCirconstanciel(SArbre* noeud);
// p, the other node's right child of function 137: false without one, when
// the other node is of class 632 before p (EstClasse632AvantAutre), or when
// the other node stands between commas and p carries none of the marks
// 0x18F00000. Then true when AccordeAdjectifEtNom(p, other, node, flag)
// fails (the flag: the other node of category 390, 391, 405 or 407), false
// when it holds (which may weigh the candidate).
bool AComplement137AccepteAutre(SArbre* noeud, SArbre* autre);
// Unless the bool is set, the node's rightmost node is of known lexeme 468;
// then true when the other node passes EstNoeud511DeterminePluriel (without
// the bool); else, for another node of category 407, whether its
// determiner (left child of function 110) has trait 1066 and number 2.
bool EstLexie468FinalOuDetermine(SArbre* noeud, SArbre* autre, bool sansFinal);
// The node's cooccurrence flags have 512; or the head word is known lexeme
// 154, 285 or 1056 and some right child passes this same test.
bool ACooccurrence512OuLexie154Chaine(SArbre* noeud);
// A right child of function 36 that passes AComplement36Admis without the
// bool.
bool AComplementDroit36Admis(SArbre* noeud);
// The nominal complements a node may keep: true without children but
// determiners and pauses, or for a coordination with a dependant shared on
// its left; false unless every child (comma pauses counted) is of function
// 85, 197, 138, 137 or 193; true when the right child of function 137 is of
// category 521 or 367, or when there is no child of function 85; else
// whether the last child of function 85 is of category 390, 391, 407 or 405.
bool ComplementsNominauxAdmis(SArbre* noeud);
// EstVerbalAvecMarque2, or some descendant passes AdmetFonctionSurNoeudRelatif
// with the other node.
bool EstVerbalMarque2OuDescendantRelatif(SArbre* noeud, SArbre* autre);
// Every right child (comma pauses counted) of function 137 or 294, with a
// child of function 137 another reading of whose head word over the same
// span has trait 1263.
bool ComplementDroit137AAutreLecture1263(SArbre* noeud);
// Another reading of the head word (anywhere over its token) is a simple
// preposition, the other node is of category 511, and the node's head word
// ends where the other node starts.
bool EstAutreLecturePreposition4AvantNoeud511(SArbre* noeud, SArbre* autre);
// Node category 407; the other node's right edge has a node of lexeme 277
// or 234 or trait 1009; the node has a cardinal determiner (left child of
// function 110) and a left child of function 227 whose head word ends where
// that determiner starts.
bool EstNoeud407CardinalIntroduitContigu(SArbre* noeud, SArbre* autre);
// A right child of function 44, 106, 248 or 39, or without the bool of 145
// or 134; otherwise a right child of function 91 of a category of class
// 637.
bool AComplementDroitParmi44_106_248_39(SArbre* noeud, bool restreint);
// The node does not end at its head, its right edge has a node passing
// EstLexie616Feminin, the other node's category is of class 636 or is 405,
// and the other node carries at least one of the marks 0x18F00000.
bool EstLexie616FinalAvantClasse636(SArbre* noeud, SArbre* autre);
// The other node's category is of class 583, or the node has a left child
// of function 197.
bool AutreClasse583OuFilsGauche197(SArbre* noeud, SArbre* autre);
// Neither node has a right child of function 134; the other node is at the
// sentence start with a head word of semantic trait 1524, 1811 or 1647; and
// the node passes EstDateOuSemantique1711Ou1664.
bool EstDebutNomPropreSans134(SArbre* noeud, SArbre* autre);
// A right child of function 137 whose head word is of category 208, that
// ends at its head, whose entry in the node is not marked, and that ends
// where the other node starts.
bool AComplement137ParticipeContigu(SArbre* noeud, SArbre* autre);

// ---- Child callbacks (child, extra argument, function). ----

// Function 137, and the child does not end where the other node (the
// argument) starts.
bool EstFils137NonContiguAutre(SArbre* fils, ValeurArbre autre, uint16_t fonction);
// Function 137, the child's head word of the same lexeme as the other
// node's, and the child does not end where the other node starts.
bool EstFils137MemeLexieNonContigu(SArbre* fils, ValeurArbre autre, uint16_t fonction);
// Function 35.
bool EstFonction35(SArbre* fils, ValeurArbre argument, uint16_t fonction);
// The child precedes the other node (SArbre::Precede) and the function is
// 57, 58, 59, 64, 68, 278 or 154.
bool EstPrecedeeEtFonctionCirconstancielle(SArbre* fils, ValeurArbre autre, uint16_t fonction);
// Function 248, and no node is given or the child is not the given node.
bool EstFonction248Autre(SArbre* fils, ValeurArbre noeud, uint16_t fonction);
// Function 248 and the child is not the given node: the same test.
inline constexpr bool (&EstFonction248DifferentDe)(SArbre*, ValeurArbre, uint16_t) = EstFonction248Autre;
// The child carries at least one of the marks 0x18F00000 and mark
// 0x4000000, under function 139, 129 or 134.
bool EstFonction139_129_134SurNoeudSpecial(SArbre* fils, ValeurArbre argument, uint16_t fonction);
// The node (the argument) without a right child of function 74: true. With
// one, that child must end where this child starts; then, for the
// functions 57 and 52, true only when this child and the node end at
// different tokens; true for the others.
bool ComplementDirectContigu(SArbre* fils, ValeurArbre noeud, uint16_t fonction);
// Function 19 and the child's head word of category 173.
bool EstFonction19Conjonction173(SArbre* fils, ValeurArbre argument, uint16_t fonction);
// The child starts at or after the other node's end, and its head word is
// neither a personal pronoun (Mot::EstCategorie108Ou146A150) nor of category
// 20.
bool EstFilsApresAutreNonPronomNiNegation(SArbre* fils, ValeurArbre autre, uint16_t fonction);
// The child starts where the other node starts; then true for the functions
// 65 and 66, else whether its head word is of category 125, 127, 141, 137,
// 139 or 144.
bool EstFilsMemeDebutInterrogatif(SArbre* fils, ValeurArbre autre, uint16_t fonction);
// A child C under function f that a relative node O (the argument) admits.
// When C is of category 511 or 467 or 286, of class 583, or 129 on a head
// word of trait 2537, and f is 74, 270, 45, 46 or 271: true without a
// determiner, or with one of neither trait 1068 nor (1072 with O's head
// word of degree 1 to 4). Then for the functions 45 and 46: true for C of
// category 45 or a head word adjective (51) of trait 2537. Last, true for C
// of category 405 under 74, 270 or 271; else false.
bool AdmetFonctionSurNoeudRelatif(SArbre* fils, ValeurArbre autre, uint16_t fonction);
// Keeps the child in the node pointer the argument points to when the
// function is 85, and answers false: a walk over every child leaves there
// the last child of function 85.
bool RetientDernierFils85(SArbre* fils, ValeurArbre sortie, uint16_t fonction);
