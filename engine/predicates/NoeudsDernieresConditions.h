#pragma once
// Tests of the attachment predicates, of the cooccurrence rules and of the
// last rule conditions that the member tables cannot say: second names of
// tests written by hand whose arguments are not a member shape (each is the
// same function, bound to a reference), and the tests written by hand under
// their own name. The rows of NoeudsDernieresConditions.membres and
// mots/MotsDernieresConditions.membres give the others.

#include <cstdint>

#include "engine/predicates/ConditionsNominales.h"
#include "engine/predicates/ConditionsVerbales.h"
#include "engine/predicates/CooccurrencesNoeuds.h"
#include "engine/predicates/CorrespondancesIntroducteurs.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsEnPlusieursEtapes.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "engine/predicates/PoidsAccordPronoms.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/predicates/RelationsEtLiens.h"

class Mot;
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

// (head, other, bool): trait 974 (not 2481 beside 469, nor 2532 beside
// 424; 50 % for a feminine head), the other ending the sentence; then the
// start of the sentence or, with the bool, a wide boundary, else mark 512.
inline constexpr auto& AccepteSelonTrait974 = NoyauATrait974EnFinOuMarque512;
// (node, a, b): the introducer suits the head word by its traits of uses A
// and B.
inline constexpr auto& EstComplementNonVerbalIntroduit = IntroducteurAdmisParNom;
// (node, bool): lexeme 138 with children 110, 227, 138, 3 only, its
// determiner and a left child 138 of lexeme 446; 60 % with the bool.
inline constexpr auto& NomLexie138Determine = NoyauEstLexie138AvecDeterminantMarque2;
// (head, dependant): already of second mark 0x200000000; else the verb with
// its subject 202 (VerbeAvecSujetLexie202OuImperatif, the line's "fixed
// test") set apart by commas takes that mark.
inline constexpr auto& VerifieVirgulesAutourSujet = VerbeAvecSujetLexie202EntreVirgules;
// (head, dependant): the dependant without the marks 0x18F00000 and the
// head's rightmost descendant an adjective of trait 2529 of value 128 or
// lexeme 287 (the line's two fixed node tests), else such another reading
// of a participle 208 without right dependants.
inline constexpr auto& RefusComplementRelation7 = EstAdjectif2529OuLexie287EnFin;
// (head, other): category 90, or lexeme 726 after a number reading (the
// line's fixed test); the other read also as lexeme 763 (its second fixed
// test).
inline constexpr auto& NoyauLexie726ApresMotParticulier = EstCategorie90OuLexie726PrecedeEtAutreLexie763;
// (head, complement, apply): the mood and tense concordance of a clause at
// the start with a clause 469 at the end, weighed by 85 % and 75 % only
// with apply.
inline constexpr auto& VerifieConcordancePropositions469 = ConcordanceDesPropositions;
// (node, word node, bool, apply): AccepteVerbeSelonSujet (the line's clause
// test), the marks 0x91000 and 0x4000 (without the bool), the right edge,
// the child 39, the 185 construction, 70 % with mark 0x800 (with apply),
// and the coordination of a subordinating conjunction.
inline constexpr auto& VerifieConjonctionDeCoordination = RattachementAdmisSansMarquesNiLexie185;
// (head, dependant, apply): the dependant of lexeme 108 or 751 (457
// weighs 85 %) without right children nor the marks 0x18F00000 (the line's
// tests on the dependant), and the comma test of
// SansFilsDroitEtVirguleOuPondere85; with apply, lexeme 108 raises flag
// 0x20000 of the candidate and the candidate is weighed by 85 %.
inline constexpr auto& VerifieDependantAdverbialSuivant = AccepteComplementLexie108_751_457;
// (node, bool): PropositionAvecTeteMarquee10000 (VerifieVerbeMarque10000,
// whose child found by a fixed predicate is the first child of mark
// 0x10000), the weight put back unless the bool is set.
inline constexpr auto& VerifieVerbeMarque10000SansPoids = PropositionAvecTeteMarquee10000SelonPoids;
// (verb, dependant): the verb (or a reading over it) of lexeme 252 or 212
// before a conjugated dependant (the line's fixed tests of the two other
// readings) whose determiner is read as a personal pronoun 148 that
// disagrees with it in gender or number.
inline constexpr auto& VerbeEtDependantLecturesCroisees = DeterminantPronomDiscordantApresLexie252;
// (head, complement, flag): ConditionRattachementProposition (the line's
// attachment test), no left child 268 in conflict, 50 % for an introduced
// ordinal of 437 and an other node of class 637 at the start, and with the
// flag the late weight of the quantity groups.
inline constexpr auto& ComplementAdmis = AccepteRattachementSubordonnee;

// Written by hand.
// A coordination of kind 1 (SArbre::EstCoordinationDeSorte1) with exactly
// two conjuncts.
bool EstCoordinationSorte1DeTaille2(SArbre* noeud);
// (verb node, out flag): ConstructionPronominaleAdmise; the second way, by a
// flag bit of the node with its children 74, 271 and 45 of category 405, is
// not specified and admits nothing. The out flag (when given) is written
// false: it tells that the second way admitted the node.
bool ConstructionPronominaleAdmiseSelonObjet(SArbre* noeud, bool* parObjet);

// The tests below follow their descriptions step by step. Where a
// description names a step without giving it ("a fixed test", "further
// tests"), the step is not specified: an unstated test answers false (a
// test that must hold makes the whole test false, a refusal it would decide
// refuses nothing), an unstated weight is not applied, and the comment says
// so. A null node answers false and weighs nothing.

// (head, dependant, byte): the default acceptance of an apostrophe
// dependant. Its description lists its tests (category 511 or 68 not after
// a fixed word, EstApposable, the senses 1645 or 1466 without 1862, not of
// category 76, a determiner of trait 1066) without saying how they combine:
// not specified, so it answers false and never applies its 25 % weight.
bool AccepteApostropheParDefaut(SArbre* tete, SArbre* dependant, uint8_t octet);
// (node, head): false when the node's left child of function 223 has a head
// word of category 8; else adds the second-word mark 0x100000000
// (AjouteMarquesSecondaires) and answers true.
bool Ajoute100000000SansFils223Prep(SArbre* noeud, SArbre* tete);
// (node, other, none, flag): the descent and the complement test it makes
// are not specified: false.
bool ComplementFinal391Ou407(SArbre* noeud, SArbre* autre, SArbre* rien, bool option);
// (node, other): NoyauATrait1177Et1127Ou1247 or NoyauATrait1202. The two
// other ways (NoyauATrait1206Ou1207 with determiner tests, a determiner
// number with semantic trait 1645 or lexeme 844) and the 45 % weight are
// not specified: they admit nothing and weigh nothing. The other node is
// not read.
bool EstApposable(SArbre* noeud, SArbre* autre);
// (node, out byte): EstSubordonneeIntroduiteParTrait1363, whose out flag is
// a bool: the byte (when given) is set to 1 when that flag is, and left as
// it was otherwise.
bool EstCategorie338Fils95Trait1363(SArbre* noeud, uint8_t* octet);
// (word, node): MotEstNom45HorsTraits1223a1227EtLexie926, and the word's
// gender and number masks each share a bit with the node's.
bool MotNomAccordeAvecNoeud(Mot* mot, SArbre* noeud);
// (head, other, bool): true when the head's child at the edge of its span
// on the other's side (the child starting where the head's span starts for
// an other on the left, ending where it ends for one on the right) has a
// head word that is an adverb (categories 19 to 21, 31, 35 to 37, 42, 101).
// An other overlapping the head, or a head without such a child: false. The
// bool is not read; no weight.
bool ModifieurBloqueParFils(SArbre* tete, SArbre* autre, bool applique);
// (node, other, bool, bool, bool): the head word is known lexeme 110 (or the
// last bool is set) and a left child of the node has a head word of
// category 150 (SArbre::DonneFilsGaucheSatisfaisant); then true when the
// node's mood mask is exactly 16. Otherwise the subject must pass a test
// that is not specified: false.
bool VerbeLexie110AvecPronom150(SArbre* noeud, SArbre* autre, bool b1, bool b2, bool lexieQuelconque);
// (head, child 65, flag): a verbal head of «être» (lexeme 185) in the
// indicative, subjunctive or conditional (mood bits 1, 2, 4) with a left
// subject (function 270), whose child 65 is the elided «qu'» (lexeme 301)
// of an exclamation or a wish («Qu'il est sûr de lui !»); with the flag,
// the head's persons include the third. Weighs nothing.
bool VerbeLexie185AvecComplement65(SArbre* tete, SArbre* fils65, bool option);
