#pragma once
// The tests of the attachment predicates of the objects and attributes on
// the right of a verbal head: the existing function-46 child that blocks an
// attachment, the subject placed after a past participle, the coordinated
// head, the adjective at the head's right end, the numeral attributes, the
// words that follow a dependant, and the callbacks the predicates hand to
// the tree searches. They may weigh the candidate (PondereCandidat) on the
// paths stated; a null node or word answers false.

#include <cstdint>

#include "engine/rules/conditions/AidesSujetsEtAttributs.h"

class Mot;
class SArbre;

// True when the head's right child of function 46 must refuse the
// attachment of the dependant (see the body for the steps and weights).
bool Fils46BloqueRattachement(SArbre* tete, SArbre* dependant);
// True unless the head, not a lone past participle, has a right subject
// (270) whose word is of neither category 113 nor 122.
bool SujetDroitPronominal113Ou122(SArbre* tete);
// False for a plain node. A coordination answers true, except while its
// last conjunct is under attachment and it carries mark 0x80 or 0x100:
// then every conjunct must carry one of them.
bool CoordinationSansDernierMembreMarque(SArbre* noeud);
// DernierNoeudAdjectifATrait, which the cooccurrence conditions ask too, is
// in engine/rules/conditions/AidesSujetsEtAttributs.h.
// Known lexeme 1065, or a left child 138 that is a cardinal or a word of
// category 73 or 75.
bool CompteAttributNumeral(SArbre* noeud);
// A node of category 511 that ends as a numeral attribute (see the body).
bool AttributFinal511(SArbre* noeud);
// The verb's subject, when present, is not of category 121, 122 or 120;
// then CompteAttributNumeral or a word of category 73.
bool SujetNonPronominal121_122_120(SArbre* noeud, SArbre* verbe);
// A right child 85 or 87 (of category 405, 424 or of class 636) starting
// where the node's head word ends; in every other case, a preposition (6)
// not of level 1 to 4 right after the node.
bool SuiviDePrepositionOuComplement85_87(SArbre* noeud);
// A comma (184) or known lexeme 284; a preposition of category 5 when a
// later word of the sentence has trait 192; a word of category 35 when the
// word right after it passes this test (walked forward, one token at a
// time).
bool MotCategorie35Recursif(const Mot* mot);
// Known lexeme 166 right before a noun (45) of semantic trait 1547 or 1668
// and masculine gender alone, or of semantic trait 1667, 1695 or 1869, or
// of trait 1199. (The node test ASemantiquePersonneSansAutreLecture asks
// the same of a node's word and also refuses a word with a present
// participle reading.)
bool MotLexie166AvantNomDeSens(const Mot* mot);

// ---- Callbacks of the tree searches. ----
// Function 59 and a child word with another reading of category 55 or 57.
bool Fonction59Categorie55Ou57(SArbre* fils, uint16_t fonction);
// EstCategorieArbre370PronomRelatif145 without a dependant right of its
// head.
bool NoeudSansDependantDroitCategorie370Relatif(SArbre* noeud);
// A noun (45) of trait 2529.
bool NomTrait2529(SArbre* noeud);
