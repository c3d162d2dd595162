#pragma once
// Node tests of the rule conditions written by hand: the agreement of an
// adjective with the noun it qualifies, determiner pairs, the gender of a
// clause's subject, and small tests on two nodes or on a code. The second
// names under which the conditions call existing tests of more than two
// arguments are references to those functions (one function, two names).

#include <cstdint>

#include "engine/predicates/ConditionsNominales.h"
#include "engine/predicates/ConditionsVerbales.h"
#include "engine/predicates/CorrespondancesIntroducteurs.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "engine/predicates/PonderationsRegles.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/predicates/RelationsDeuxNoeuds.h"
#include "engine/predicates/RelationsEtLiens.h"

class SArbre;

// The same tests under the names the conditions give them.
inline constexpr auto& AdverbeDeQuantiteApresNom = AccepteComplementLexie108_751_457;
inline constexpr auto& AObjet74Lexie397DetermineSingulierContigu = ComplementDirect397DetermineAvant;
inline constexpr auto& ConcordeValeurTrait2274 = ValeurTrait2536_2551_2538Egale2274;
inline constexpr auto& ConcordeValeurTrait2275 = ValeurTrait2536Ou2551Egale2275;
inline constexpr auto& EstGroupeClasse635Ou637Admis = EstSubordonneeOuGroupeDeQuantite;
inline constexpr auto& EstLexie110AvecSujetLexie200 = VerbeLexie110AvecSujetLexie200;
inline constexpr auto& EstVerbeLexie741AvecComplement52 = VerbeLexie741AvecFils52Lexie272Ou301;
inline constexpr auto& EstVerbeTrait2189 = VerbePresentAvecSujetLexie202;
inline constexpr auto& AccepteAdjectifsJuxtaposes = PondereSelonMarque4EtFonctions18_30;
inline constexpr auto& AccordSujetAvecAutre = EstAccordableAvecPronom;
inline constexpr auto& AdmetSansMarque400Secondaire = AccepteOuPondere50SansFilsGauche187;
inline constexpr auto& AdverbeApresNomSelonVirgule = SansFilsDroitEtVirguleOuPondere85;
inline constexpr auto& ChercheComplementPronomIntroduit = ComplementDroitEstPronomIntroduitParLexie642;
inline constexpr auto& EstCardinalDetermine = CardinalPlurielDetermine;
inline constexpr auto& EstCardinalDetermineStrict = CardinalPlurielDetermineStrict;
inline constexpr auto& EstComplementNomPropreAdmis = AccepteNomSansMajusculeSelonSemantique;
inline constexpr auto& EstGroupeIntroduitAdmis = IntroducteurAdmisParNom;
inline constexpr auto& EstNomPropreAdmisSansComplement = AccepteEtPondereSelonComplements138Et194;
inline constexpr auto& EstNomRepeteEnComplement = EstNomRepeteAvecComplement85Ou91;
inline constexpr auto& EstParticipeDetacheAdmis = NoyauNomPropreAdmisAvecLexie693Ou1117;
inline constexpr auto& ExclutAdverbeExclamatif185 = Lexie185AvecSujetEtComplement24Lexie269;
inline constexpr auto& SujetAccordeAvecComplementCardinal = SujetAccordeEnGenreAvecFils234Ou289;
inline constexpr auto& VerifieComplementDuVerbe = AccepteRattachementSubordonnee;
inline constexpr auto& AdjectifEnFinAdmis = NoyauATrait974EnFinOuMarque512;
inline constexpr auto& EstLexie475Ou755Accole = EstPrecedeDeLexie475Ou755;
inline constexpr auto& EpitheteLexie475Ou755Admise = ComplementDeLexie475Ou755;
inline constexpr auto& EstVerbeAvecPronomsConjointsAdmis = VerbeDeTraitParmi1272a2057AvecComplements;

// The agreement of an adjective (or participle, or a clause standing for
// one) with the noun it qualifies, by the gender and number masks of the
// adjective node, the noun node and the other noun (the noun's complement,
// may be null). True without a test for a verbal adjective node, one of
// node category 404 or 250, or a head word of category 1 (interjection).
// A mask of 0 (unknown) agrees with any. Agreeing with the noun in gender
// and number: true. Disagreeing in one of them only: true, the candidate
// weighed by 90 % for the number and 95 % for the gender. Disagreeing in
// both: false, unless the adjective agrees in both with the other noun
// (it may qualify that one): true, weighed by 95 %. The bool and the last
// node are not read. False for no adjective or no noun.
bool AccordeAdjectifEtNom(SArbre* adjectif, SArbre* nom, SArbre* autre, bool complement, SArbre* facultatif);

// The left child of function 184, else 197, else 110; null without one.
SArbre* DonneDeterminantOuQuantifiant(SArbre* noeud);
// The gender of the subject of a clause: 1 for an infinitive (mood exactly
// 16) or a node of category 469 or 464; otherwise the gender of its left
// child of function 270, 3 without one (and for no node).
uint16_t GenreDuSujetDeProposition(SArbre* noeud);
// A determiner whose gender is not 2 before a noun of trait 2138, 2139,
// 2140, 2137 or 2144; one whose gender is 2 before a noun of trait 2141 or
// 2142.
bool GenreDeterminantAdmisPourNom(SArbre* determinant, SArbre* nom);
// Two determiners that may stand together. The first of category 54: true
// when the other has trait 1066; with trait 1072 or 1068, weighed by 75 %,
// true. Otherwise the first must be of category 57 or 56, and of 56 when
// the other's number is not 2; then the other has trait 1072, 1068, 1066 or
// 1067.
bool DeterminantsCompatibles(SArbre* determinant, SArbre* autre);
// The determiner of trait 1072 and the possessive pronoun (category 123)
// give the same agreement value (trait 442), one of 1, 2 and 4.
bool AccordPossesseurDeterminant(SArbre* determinant, SArbre* pronom);
// The node has a subject (child of function 270) before its verbal node.
bool SujetPrecedeNoeudVerbal(SArbre* noeud);
// The two nodes exist and have the same node category.
bool EstMemeCategorie(SArbre* noeud, SArbre* autre);
// The node is the wanted node (both non-null).
bool EstMemeNoeud(SArbre* noeud, SArbre* voulu);
// Both nodes have a child of the function, or neither has; false when
// either node is missing.
bool OntMemePresenceDeFonction(SArbre* a, SArbre* b, uint16_t fonction);
// The head word has the trait and the weight its lexeme gives it is 0x80.
bool NoyauATrait2481Valeur80(SArbre* noeud, uint16_t trait);
// Node category 407, its left children of functions 110 and 227 only, and
// its determiner passes NoyauATrait1066EtNombre with the number.
bool EstCategorie407DetermineNombre(SArbre* noeud, uint16_t nombre);
// A head word of category 69 or 71 whose value is 8 or 15, whose first
// child of function 223 is known lexeme 166.
bool EstCardinalHuitOuQuinzeIntroduitLexie166(SArbre* noeud);
// A verbal infinitive (mood exactly 16) that is a coordination of kind 4 of
// at least `taille` conjuncts.
bool EstInfinitifCoordonneDeType4(SArbre* noeud, uint16_t taille);
// Persons or numbers of the verb and subject differ; the tense is 4 and the
// mood 1; the verb singular (1) with the first person; the subject third
// person, or second person singular.
bool ConfusionFuturPremierePersonne(uint16_t personnesVerbe, uint16_t personnesSujet, uint16_t nombreVerbe,
                                    uint16_t nombreSujet, uint16_t temps, uint16_t modes);
// A node set between commas or the sentence's bounds: ending with a comma
// (SArbre::FinitParVirgule, or a coordination whose comma of function 3
// starts at the node's end), it starts the sentence or with a comma;
// otherwise it starts with a comma (SArbre::CommenceParVirgule, or a
// coordination whose comma of function 3 ends at the node's start) and ends
// the sentence. Only the node's own tree and the sentence-bound tests are
// read.
bool EstEncadreParVirgulesOuBornes(SArbre* noeud);
// Known lexeme 447 whose children (comma pauses skipped) are of functions
// 110, 227 or 3, with a determiner of trait 1066 passing Mot::EstMarque277
// (or of trait 1064), of number 1 and a gender with bit 1. Then true between the
// sentence's start or a comma and its end or a comma; otherwise, with
// `pondere`, the candidate weighed by 85 % before a noun passing
// MotEstNom45HorsTraits1223a1227EtLexie926; true. (The refusal before a noun
// without another compatible reading waits for that reading test: it never
// refuses here.)
bool AdmetLexie447DetermineSingulier(SArbre* noeud, bool pondere);
// The other node's head word is known lexeme 277 or 278 and begins where the
// node ends («il y a près de»); the node's is known lexeme 110, not of
// category 205, without a left child of function 187, with a left child of
// function 74 whose head word is of category 108.
bool EstLexie277Ou278DevantDeterminant110(SArbre* noeud, SArbre* autre);
// The noun and a determiner whose genders do not meet (no shared bit; an
// unknown gender meets any), and another noun or adjective reading over the
// noun's span written as the noun (MotNominalDeMemeForme): the determiner is then
// refused rather than left to the agreement rules. False for a noun whose
// source word has one of the traits 105-112 or 58, and when
// EstNomSemantique1703AvecQuantifieur holds.
bool GenreIncompatibleSansExceptions(SArbre* nom, SArbre* determinant, bool lectureAccordee = false);
// The verb's subject (the verb itself when its mood has bit 8, imperative),
// else its child of function 270, shares a person bit and a number bit with
// the other node; false without one.
bool AccordeAvecSujetOuImperatif(SArbre* verbe, SArbre* autre);
// R, the head's right child of function 85 (else 87), its last conjunct for
// a coordination; the node of category 489-493 on R's right edge ends where
// the dependant starts, and the reading before that node is known lexeme
// 117 or 118, or 116 singular and masculine without Mot::EstMarque277.
bool RelativeDuComplementJouxteDependant(SArbre* tete, SArbre* dependant);
// Verb lexeme 1062 with a subject of category 131 or also read as lexeme
// 890; verb lexeme 185 with an undetermined singular subject of lexeme 964;
// else a subject of lexeme 368.
bool SujetLexie890_964_368Admis(SArbre* sujet, SArbre* verbe);
// The admission of an introduced clause: a verbal node of a finite mood
// with a subject of its own (indicative, subjunctive or conditional),
// introduced by a subordinating conjunction (word categories 170 to 174:
// «que», «quand», «si», «puisque», «lorsque») as its introducer child: «Le
// paquet, quand il est installé, fonctionne.», «… parce qu’il manque».
// Refused: a clause without an introducer («il est installé»), one
// introduced by a preposition («pour installer»), an infinitive or a
// participle after a conjunction («quand installé»), an imperative. The
// other node and the option are not read: every caller asks of the clause
// alone.
bool EstPropositionIntroduiteAdmise(SArbre* noeud, SArbre* autre, bool option);
// The admission of a subject pronoun of category 113 before its verbal
// node (the option is not read): a single pronoun (no coordination) whose
// head word is of that category, right before the verbal node (an object
// pronoun or «ne» between them belongs to that node). The subject rules
// then attach it whatever the verb's person, and the agreement rules put
// the verb in the pronoun's person and report it («vous devra»). The
// subject-verb agreement rules name it NoyauEstPronom113Admis: this is that
// test, there is no other.
bool EstPronomSujet113Admis(SArbre* sujet, SArbre* verbe, bool option);
// A clause standing between commas: true with the second mark 0x200000000;
// otherwise the clause must pass the admission of introduced clauses (no
// test of it is known yet: the clause is not admitted); then true between
// commas; otherwise, a comma after it and (one before it or the first mark
// 0x200000), or a comma before it, none after and the first mark 0x100000,
// add the second mark 0x200000000 to the candidate and give true; else
// false.
bool EstPropositionAdmiseEntreVirgules(SArbre* noeud);
// A clause at the sentence end that passes the admission of introduced
// clauses (not known yet: none does).
bool EstPropositionAdmiseEnFinDePhrase(SArbre* noeud);
// The node under an infinitive: a verb of mark 2 wants a masculine singular
// lexeme 200 and gives whether its verbal node is singular; otherwise a
// node passing NoyauSemantique1645Ou10191OuTrait1187Ou1279OuLieu (the
// node's own admission) gives true at full weight; one with a
// sense of 1466 or trait 1201 gives true, weighed by 75 % with `pondere`;
// without them false with `strict`, else weighed by 60 %, true.
bool NoeudAdmisParInfinitif(SArbre* noeud, SArbre* verbe, bool strict, bool pondere);
