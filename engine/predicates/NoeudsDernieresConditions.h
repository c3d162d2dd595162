#pragma once
// Tests of the attachment predicates, of the cooccurrence rules and of the
// last rule conditions that the member tables cannot say: second names of
// tests written by hand whose arguments are not a member shape (each is the
// same function, bound to a reference), and the tests written by hand under
// their own name. The rows of NoeudsDernieresConditions.membres and
// mots/MotsDernieresConditions.membres give the others.

#include <cstdint>

#include "engine/predicates/ConditionsVerbales.h"
#include "engine/predicates/CorrespondancesIntroducteurs.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "engine/predicates/PoidsAccordPronoms.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/predicates/RelationsEtLiens.h"

class SArbre;

// Second names. Where the line the conditions give differs from the test
// it names, the test holds; the difference is said beside it.
//
// (node, pronoun, apply, strict): the person, number and gender masks.
inline constexpr auto& AccordPersonneNombreGenre = EstAccordableAvecPronom;
// (node, head, bool): classes 635 and 637, the quantity groups.
inline constexpr auto& EstDeClasse635Ou637OuQuantite = EstSubordonneeOuGroupeDeQuantite;
// (node, child, bool): trait 1297, the child's capital, the semantic traits.
inline constexpr auto& EstNomPropreAdmis = AccepteNomSansMajusculeSelonSemantique;
// (head, dependant, bool, bool): the head word's lexeme repeated.
inline constexpr auto& EstComplementRepetantLexie = EstRepriseMemeLexie;
// (node, bool, apply): the street names; weighs only with apply.
inline constexpr auto& EstNomPropreDeVoie = AccepteEtPondereSelonComplements138Et194;
// (node, apply): the verb that allows a detached epithet. The test named
// reads the verb node and its children as the line says; its last clause
// test is its own.
inline constexpr auto& VerbePermetEpitheteDetachee = VerbeDeTraitParmi1272a2057AvecComplements;
// (epithet, noun, complement, bool, extra node): the five arguments are
// all given (a reference carries no default argument).
inline constexpr auto& AccordeAvecComplement = AccordGenreNombreAdmisOuPondere;
// (node, other, check, with subject): lexeme 185 or 357, mood bit 2, tense
// exactly 1 (present), person bit 4, then the children and the other node.
inline constexpr auto& NoyauEstLexie185Ou357SubjonctifPresent = Lexie185Ou357Subjonctif3AvecFils97;
// (verb, quantity node, relation): lexeme 110, or 185 with relation 2 for a
// non-native writer (the setting read from the sentence's copy).
inline constexpr auto& VerbeLexie110Ou185PourQuantite = EstLexie110OuLexie185NonFrancophone;

// Written by hand.
// A coordination of kind 1 (SArbre::EstCoordinationDeSorte1) with exactly
// two conjuncts.
bool EstCoordinationSorte1DeTaille2(SArbre* noeud);
// (verb node, out flag): ConstructionPronominaleAdmise; the second way, by a
// flag bit of the node with its children 74, 271 and 45 of category 405, is
// not specified and admits nothing. The out flag (when given) is written
// false: it tells that the second way admitted the node.
bool ConstructionPronominaleAdmiseSelonObjet(SArbre* noeud, bool* parObjet);
