#pragma once
// The vetoes that the analyser's rule check asks before it tries a binary
// rule on a pair of adjacent nodes, keyed by the function f that the rule
// would give the dependant: may this node be attached under f at all, given
// the marks it carries and what precedes it. True refuses the rule for the
// pair. They run for every candidate pair, so they test bits and codes first
// and reach the reading searches only on the few paths that need them.
// Each is false for no node.

#include <cstdint>

#include "engine/parse/ServicesAnalyseur.h"

class SArbre;

// (dependant d, head h, f, head on the left); the first step that applies
// decides:
// 1. f other than 9 and 47 for d of second-mark bit 0x2;
// 2. f of 12, 51, 130, 211, 212 for d of a second-mark bit of 0xC000000;
// 3. first-mark bit 0x80000000000: refused unless f is 222;
// 4. second-mark bit 0x100: refused unless f is 143 on d of class 614 or
//    node category 272;
// 5. first-mark bit 0x4000000000;
// 6. second-mark bit 0x200: refused unless f is 211, 212 or 51;
// 7. f other than 13 for d passing EstNomTrait1197;
// 8. a head word of trait 1417 refused on the right; on the left, for d of
//    node category 45 unless f is 36 or of EstFonctionDeLaListe51_274, for
//    node category 51 unless f is 137;
// 9-11. head on the left: a noun of mark 4 and trait 372 after a rightmost
//    node of trait 1205 or 1192 (unless f is 36), and a present participle
//    right after the introducer 166 after an indefinite adjective (63) of
//    the head's right edge; head on the right: first-mark bit 0x20000000 (of
//    d or of its last conjunct) unless f is 166;
// 12. an adjective of trait 974 with an adverb (30) of 23 on its right;
// 13. an indefinite pronoun (129) also read as lexeme 1110, unless f is 271;
// 14. lexeme 367 or 368 of mark 2, unless f is 9; else, f other than 9, a
//    head of NoyauEstLexie189Ou1027 over
//    NoyauEstLexie469Ou467SingulierAvecDeterminant1066;
// 15. a preposition node (5) of reading kind 1 to 4 exactly when of
//    first-mark bit 0x400000000;
// 16. head on the right (asked first): d headed at its start by a personal
//    pronoun (113) written after a hyphen, the inverted subject of the verb
//    before it («Aimé-je cela ?»).
bool RattachementInterditPourDependant(SArbre* dependant, SArbre* tete, uint16_t fonction, bool teteAGauche);
// (dependant x, head y, f, dependant on the left b): never under 23, 182,
// 2 or 3. After a preposition reading (MotEstPrepositionHorsLocution ending
// where x starts): x of node category 109 or 112, or a childless lexeme 206
// outside reading kinds 1 to 4; x of class 633 (f other than 178), unless a
// preposition of 5 before it and a masculine lower-case determiner of 1066,
// or node category 129, and except the numbers of 69, 71, 94, 467 under
// 110, 189, 184, 186, 14, 179; a proper noun (68) after a proper noun of
// 1212, a word of 1212 after a proper noun of 1645. Then, z = x with b, y
// without: z of node category 71 without left dependants after a reading of
// trait 1182 or 1120 (kinds 1 to 5 skipped), f neither 41 nor 50: under 110
// with b, refused when y's head word lacks semantic 1703; under 197, unless
// a plural determiner of 1072 of value 8 of trait 442 ends where z starts;
// under any other f, refused.
bool RattachementInterditApresPreposition(SArbre* dependant, SArbre* tete, uint16_t fonction, bool dependantAGauche);
// (head, dependant, f, dependant on the left): the previous one with its two
// nodes exchanged.
bool RattachementInterditApresPrepositionInverse(SArbre* tete, SArbre* dependant, uint16_t fonction,
                                                 bool dependantAGauche);

// Of a pair whose dependant is no coordination, the vetoes of the rule
// check that let it through under every function by their short tests
// alone: kPermisInterdit for RattachementInterdit (tete, dependant, f,
// teteAGauche), kPermisPourDependant for RattachementInterditPourDependant
// (dependant, tete, f, teteAGauche), kPermisApresPreposition for
// RattachementInterditApresPrepositionInverse (tete, dependant, f, not
// teteAGauche). It reads the nodes, their head words and the facts of the
// words kept for the analysis, and writes nothing: the rule check asks it
// first and leaves out the vetoes it lets through, its coordination and
// mark tests between them only reading. A coordination head's word and
// marks follow the conjunct it shows (walks over its conjuncts move it): of
// the head, the second and third bits read the category alone (both vetoes
// read its head word only to answer false without one). A bit not set tells
// nothing (a word whose facts are not kept yet, a node the full steps must
// see).
inline constexpr uint8_t kPermisInterdit = 1;
inline constexpr uint8_t kPermisPourDependant = 2;
inline constexpr uint8_t kPermisApresPreposition = 4;
// RattachementInterditPronomIndefini (tete, dependant, teteAGauche, f), as
// RattachementPermisPronomIndefini tells.
inline constexpr uint8_t kPermisPronomIndefini = 8;
// Also set in the answer when it read no fact the memo does not hold: the
// same nodes get the same answer while the memo loses none of the facts it
// holds (MemoFaitsMots::DonnePertes), which the rule check may keep for the
// pair's other rules.
inline constexpr uint8_t kPermisGardable = kVetosPaireGardable;
uint8_t VetosPermettantPaire(SArbre* tete, SArbre* dependant, bool teteAGauche);

// The two vetoes above with every step in order, without their short tests
// (the dependant's step 16 first): the answers the short tests must give,
// for the tests that compare them.
bool RattachementInterditPourDependantPasAPas(SArbre* dependant, SArbre* tete, uint16_t fonction, bool teteAGauche);
bool RattachementInterditApresPrepositionPasAPas(SArbre* dependant, SArbre* tete, uint16_t fonction,
                                                 bool dependantAGauche);
