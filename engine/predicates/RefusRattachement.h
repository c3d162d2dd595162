#pragma once
// Attachment refusals and weighting conditions: the two tests that the
// analyser's rule check asks before it applies a binary rule to a pair of
// nodes, the agreement of a node with a personal pronoun, the antecedent
// test of a pronoun, and binary-rule conditions that accept or refuse a
// candidate and lower its weight while they decide (PondereCandidat), add a
// mark to it (AjouteMarqueSiCompatible) or to its removal mask. Apart from
// those effects on the candidate of the current analyser each member is a
// pure test, false for no node unless its comment says otherwise.

#include <cstdint>

class SArbre;

// True forbids attaching the dependant to the head under function f:
// 1. a head passing EstNomTrait1197 under a function out of the list of
//    EstFonctionDeLaListe51_274;
// 2. a head word of category 129 with another reading over the span of
//    known lexeme 1110;
// 3. pending mark 45: for f neither 51 nor 2 (nor 9 on a head word of trait
//    2165 or 2658), a dependant of first-mark bit 44 is allowed at once; one
//    of bit 45 under f = 85 gives the candidate mark 45 when the head is
//    compatible with it, under any other f weighs the candidate by 85 % and
//    puts bit 45 in its first removal mask;
// 4. head second-mark bit 0x400000: head on the right, true; on the left,
//    true unless f is 248, 206, 85 or 87;
// 5. head first-mark bit 43;
// 6. head second-mark bit 33 with the head starting before the dependant:
//    without right children, a dependant that ends the sentence; with
//    right children, f of function flag 2 (DonneDrapeauxFonction);
// 7. dependant second-mark bit 32 under a verbal head or a past participle
//    (205);
// 8. a head word of trait 1417: head on the right, unless the dependant is
//    a bracket (179, 177, 178); then unless f is of the list, 203 or 202;
// 9. head on the left: a dependant of node category 407 whose determiner
//    (110, else 184, else 186) is of class 583 without a left child of 232,
//    when the head's rightmost descendant passes
//    NoyauEstLexie597SansMarque100000 or
//    EstCategorieArbre250Lexie277AvecFils227;
// 10. head on the right, by the head's second mark word s: bit 0x10000
//    except under 110; bit 0x200 except under 69, 97, 264, 203, 282; with
//    bit 0x2 and f other than 96, when the head has a subject (270).
bool RattachementInterdit(SArbre* tete, SArbre* dependant, uint16_t fonction, bool teteAGauche);
// Whether RattachementInterdit lets the pair through under every function,
// as its short test tells at once: no head word or no dependant, or none of
// the marks, facts and categories its steps 1 to 9 look at, nor step 10's
// marks. It reads the nodes, the head word and the facts of the head word
// kept for the analysis (MemoFaitsMots), and writes nothing; false tells
// nothing (a word whose facts are not kept yet among them).
bool RattachementPermisSousToutesFonctions(SArbre* tete, SArbre* dependant, bool teteAGauche);
// Head on the left of node category 151 with first-mark bit 0x20000000
// under a function other than 219: true; otherwise
// EstPronomIndefiniATrait1431_1433_1445 of the dependant.
bool RattachementInterditPronomIndefini(SArbre* tete, SArbre* dependant, bool teteAGauche, uint16_t fonction);
// Whether RattachementInterditPronomIndefini lets the pair through under
// every function: no head or no dependant, or neither its head test (head
// on the left of category 151 with bit 0x20000000) nor a dependant of
// category 129, the pronoun test's only one. It reads the nodes' categories
// and the head's marks (a coordination head's follow the conjunct it
// shows), and writes nothing.
bool RattachementPermisPronomIndefini(SArbre* tete, SArbre* dependant, bool teteAGauche);

// Whether the node agrees in person, number and gender with the personal
// pronoun (c its persons, d its number, e the node's): false for a verbal
// node; persons sharing no bit: NoyauEstLexie252Ou212 of the node for c = 1
// with d = 2 or lexeme 883, else a pronoun of category 110 with a node of
// persons 1 and number 1; first or second person: equal numbers (exactly
// plural for 883 and 1168), a shared plural for 1167 and 1168, else a
// singular 883 or 1168 with a plural node; third person: genders sharing no
// bit weigh by 75 % (`applique`) and, `strict`, refuse the special pronouns
// (217, or a variable 112 of persons 4) unless the node passes
// NoyauATrait2028Ou2029SelonReglages; `strict` also refuses a special
// masculine pronoun whose number shares no bit; then false for a head word
// of category 131, 132, 122 or 119 and for node category 334.
bool EstAccordableAvecPronom(SArbre* noeud, SArbre* pronom, bool applique, bool strict);

// The clause-attachment condition of the rule base, reached through an
// installable seam: without one it never holds. Installing is atomic.
using ConditionProposition = bool (*)(SArbre* noeud, SArbre* autre, bool option);
void InstalleConditionRattachementProposition(ConditionProposition condition);
bool ConditionRattachementProposition(SArbre* noeud, SArbre* autre, bool option);

// ConditionRattachementProposition (node, other, true); false for a left
// child 268 of the node with which the other node passes
// EstCategorieArbre404Lexie735AvecAutreDeClasse627 (the other node first);
// an introduced ordinal of 437 weighs by 50 %; an other node of class 637
// passing IntroducteurATrait1260Sans421 must start the sentence and weighs
// by 50 %. With `tardif`, a node of cooccurrence (6, 2534) before an other
// node passing EstSubordonneeOuGroupeDeQuantite, under bit 0x40 of the
// analyser's flags byte, weighs by 50 %. Then true.
bool AccepteRattachementSubordonnee(SArbre* noeud, SArbre* autre, bool tardif);
// A node of class 635; of class 637 admitted by IntroducteurAdmisParNom (use
// B) or introduced by a word of trait 1363; of node category 35 or 41 with
// semantic trait 1862; of 386; of 511 that the quantity-group analysis
// (second argument EstParticipeSeulOuPrecede of the other node and the node,
// third `a`) reports with its second flag.
bool EstSubordonneeOuGroupeDeQuantite(SArbre* noeud, SArbre* autre, bool a);
// With a subject S: an inverted subject (the node before S) that
// EstVerbeTrait1277AvecSujetInverseSemantique1645 does not explain refuses
// a plural node whose first left child passing
// NoyauEstLexie249_882_250_365_1167_366 shares a person with it, else
// weighs by 80 % (`applique`); true. Without S: the verbal exceptions
// (VerbeLexie191SansPronomNon150, Lexie350AvecFils52Lexie826Conditionnel,
// EstVerbeLexie1042Ou1089ConditionnelOuIndicatif, EstLexie1056ApresLexie527Seul,
// VerbeLexie741AvecFils52Lexie272Ou301), else EstLexie110SingulierToleree.
bool AccepteVerbeSelonSujet(SArbre* noeud, SArbre* autre, bool applique);
// By the category code c: 407 weighs by 50 % for GroupeNominalIntroduitAvecQuantifiant
// of the node, else 85 %; 390, 391 and 405 by 85 %; all true. 437: an
// introducer of trait 421, not a subordinating conjunction (154), and, for
// the introducer 642 before an other node of class 632 whose head word has a
// distinct other reading (EstAutreLectureDistincte), no noun of trait 2553
// right before the introducer. Any other code: false. `autre` may be null.
bool PondereSelonCategorie390a437(SArbre* autre, SArbre* noeud, uint16_t categorie, bool applique);
// A node of trait 2638 and a complement of nouns of 1703 or 1717 (strict when
// only another reading over the span is one): for an other node of trait
// 1419, its complement of 85 passing NoyauASemantique1703Ou1717OuAutreLectureNom;
// node category 380: true; a cardinal, a determiner of 1074 or 76, or a left
// child 184: strict, false (50 % without a complement of 85), else 50 %;
// a non-plural determiner without 1066 with complements 138 and 197: true;
// a plural determiner of 1066 weighs by 50 % or 60 % for a number (71) or a
// cardinal (69) of 197. Else false.
bool PondereComplementDeNomTrait2638(SArbre* noeud, SArbre* autre);
// False for trait 1297 and for an other node that begins with a capital; a
// head word of semantic 1783, 1726 or 1692 without indicators 33 to 36: true
// (75 % with `renforce` when another reading over the span passes
// MotEstNom45HorsTraits1223a1227EtLexie926); else 85 % (`renforce`); without
// indicator 34, true for a head word of no sense of 1677; else false when
// another reading over the span has semantic 1460 or 1641, otherwise 85 %
// (`renforce`) and true. `autre` may be null.
bool AccepteNomSansMajusculeSelonSemantique(SArbre* noeud, SArbre* autre, bool renforce);
// False for NoyauEstLexie532Ou639Ou1115 and lexeme 1112. A head word of
// trait 1003: without another reading of category 208 over the span, false
// unless the form holds a space and the word lacks trait 1228; with one,
// 75 % unless the other node is lexeme 346, true. Else true.
bool AccepteLexieHors532_639_1115(SArbre* noeud, SArbre* autre);
// Lexeme 108 or 751: true; lexeme 457: 85 %, true; else false.
bool NoyauEstLexie108Ou751OuLexie457Pondere85(SArbre* noeud);
// The other node passes NoyauEstLexie108Ou751OuLexie457Pondere85, has no
// right children, passes SansMarques18F00000, and
// SansFilsDroitEtVirguleOuPondere85 (node, other) holds; else false. With
// `marque`, an other node of lexeme 108 raises flag 0x20000 of the
// candidate, and the candidate is weighed by 85 %. True.
bool AccepteComplementLexie108_751_457(SArbre* noeud, SArbre* autre, bool marque);

// Whether pronoun x may stand for node n when x is attached under function
// f: never under 258 or for x of first-mark bit 0x10; x a demonstrative,
// personal or, outside 85, indefinite pronoun; then by n's node category:
// class 634 (persons shared; 75 % for numbers sharing none), class 636,
// the clauses 151, 464, 465, 469 and 421, a determined or detached group
// (persons, agreement fixed on n, its determiner, with weights of 75 %,
// 85 %) and the other groups (weights of 50 % to 85 %, the determiner of
// 1066, 1068 or 1072).
bool EstPronomAntecedentCompatible(SArbre* x, SArbre* n, uint16_t fonction);
