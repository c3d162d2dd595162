#pragma once
// Tests of several steps that the grammar rules ask of nodes and verb
// features: the future that a conditional should replace, the impersonal
// construction, the presentative verb, the simple final punctuation and the
// line of an address. Each is false for no node.
//
// The rules' names of tests of several steps built elsewhere, each one
// function under two names (the rows of NoyauxServicesRegles.membres give
// the other ones: PeutRecevoirVirguleAvant, EstParticipeApresAuxiliairePossible,
// EstApostropheManifeste, EstApostropheProbable):
// - CouvreLaPhrase (node A, node B, bool): NoyauATrait974EnFinOuMarque512;
//   the weight of a feminine A is the analyser candidate's.
// - DonneNomQuantifie, EstQuantiteAvecNomQuantifie and
//   EstNomTrait1421AvecNomQuantifie: the agreement library's
//   (engine/predicates/accord/NomsQuantifies.h).
// - EnonceSansVerbePrincipal (link, node): EstPropositionComplete, whose
//   main-clause test is VerbeAvecComplement95Ou143 (the parse layer's
//   SansVerbePrincipal of the review spans is another test).
// - EstCompatibleAvecSujet (subject, word, apply, strict):
//   EstAccordableAvecPronom, false for a verbal subject.
// - EstGroupeNominalADeterminantPluriel (node, strict, all children):
//   CardinalPlurielDetermine.
// - NoyauASens1645Ou10191OuTrait1187:
//   NoyauSemantique1645Ou10191OuTrait1187Ou1279OuLieu.
// - ExigeComplementSelonValeur2275, 2274, 2291 (governor, complement,
//   strict): ValeurTrait2536Ou2551Egale2275, ValeurTrait2536_2551_2538Egale2274,
//   ValeurTrait2536Ou2551Egale2291.
// - EstLien74Lexie566SousLexie286 (link): Lexie566Fonction74SousLexie286.
// - CoordinationDemandeDeterminantPluriel (noun, determiner, bool):
//   CoordinationDeuxAdmiseAvecSingulier.

#include <cstdint>

#include "engine/predicates/ConditionsNominales.h"
#include "engine/predicates/CorrespondancesIntroducteurs.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/predicates/RelationsDeuxNoeuds.h"
#include "engine/predicates/RelationsEtLiens.h"

class SArbre;
struct typLien;

inline constexpr auto& CouvreLaPhrase = NoyauATrait974EnFinOuMarque512;
inline constexpr auto& EnonceSansVerbePrincipal = EstPropositionComplete;
inline constexpr auto& EstCompatibleAvecSujet = EstAccordableAvecPronom;
inline constexpr auto& EstGroupeNominalADeterminantPluriel = CardinalPlurielDetermine;
inline constexpr auto& NoyauASens1645Ou10191OuTrait1187 = NoyauSemantique1645Ou10191OuTrait1187Ou1279OuLieu;
inline constexpr auto& ExigeComplementSelonValeur2275 = ValeurTrait2536Ou2551Egale2275;
inline constexpr auto& ExigeComplementSelonValeur2274 = ValeurTrait2536_2551_2538Egale2274;
inline constexpr auto& ExigeComplementSelonValeur2291 = ValeurTrait2536Ou2551Egale2291;
inline constexpr auto& EstLien74Lexie566SousLexie286 = Lexie566Fonction74SousLexie286;
inline constexpr auto& CoordinationDemandeDeterminantPluriel = CoordinationDeuxAdmiseAvecSingulier;

// Persons or numbers of verb and subject differ, the verb is in the future
// (tense 4) of the indicative (mood 1) and singular, in the first person
// (bit 1), and the subject is of the third person (4), or of the second (2)
// and singular.
bool EstFuturAConditionnel(uint16_t personnesVerbe, uint16_t personnesSujet, uint16_t nombreVerbe, uint16_t nombreSujet,
                           uint16_t tempsVerbe, uint16_t modesVerbe);
// The subject exists, is not a coordination, is known lexeme 200 with gender
// 1 and a reading of kind 0 or above 4 (not Mot::ANiveau1A4), and the verb
// or the subject has bit 4 (0x10) of its flag word set.
bool EstConstructionImpersonnelle(SArbre* verbe, SArbre* sujet);
// A verbal node whose head word is known lexeme 185 or 357, with mood bit 2,
// tense bit 1 and person bit 4, whose left children all hang under function
// 97 (with `avecSujet`, 97 or 270); with `verifieSujet` the subject exists
// and its word is neither of category 113 nor of category 122.
bool EstVerbePresentatif(SArbre* verbe, SArbre* sujet, bool verifieSujet, bool avecSujet);
// A punctuation node with children must be written with «!» or «?»; false
// when its word holds «.» and the node has more than 4 words; true when its
// word has no «…» or the node has fewer than 4 words.
bool EstPonctuationFinaleSimple(SArbre* noeud);
// A line of an address: a node category of class 653, a head word of
// category 93 (a postcode), or, for the node categories other than 218 and
// 219, a left child of function 189 that starts the sentence. The body of
// the rules' ServicesReglesPhrase::EstLigneDAdresse, which the diagnostics
// call.
bool EstNoeudLigneDAdresse(SArbre* noeud);

// The node's left child of function 138, else its left child of function
// 137; null when it has neither.
SArbre* DonneEpitheteGaucheOuDroite(SArbre* noeud);
// The gender of the verbal node's subject (its child of function 270); 3
// when it has none.
uint16_t DonneGenreSujetVerbal(SArbre* verbal);
// The node's first right child of function 85, else 108, else 106, handed
// back in `complement` (null when none), and whether that child is a
// pronoun complement introduced by lexeme 642
// (EstComplementIntroduitParLexie642).
bool ChercheComplementIntroduitParLexie642(SArbre* noeud, SArbre** complement);
// DeterminantPermetPleonasme (determiner, noun), and the complement of node
// category 405 whose head word is lexeme 338 and whose children all hang
// under function 227.
bool EstComplementPleonastique(SArbre* nom, SArbre* determinant, SArbre* complement);
// The link record carries flag 0x40, or some child entry of the node does.
bool LienDrapeau40OuFilsDrapeau40(SArbre* noeud, const typLien* lien);
// The link record carries mark 1, or some child entry of the node carries
// its mark (typFils::kMarque).
bool LienMarqueOuFilsMarque(SArbre* noeud, const typLien* lien);
// The participle is lexeme 628; the attribute child is lexeme 463 and
// feminine (gender exactly 2); the direct object is lexeme 209 written in
// its marked form (Mot::AIndicateurForme, which is Mot::AEtatBit2 here).
bool EstExpressionEchapperBelle(SArbre* participe, SArbre* attribut, SArbre* cod);
// A verbal node in the infinitive (mood bit 16) that is a coordination of
// kind 4 with at least `minimum` conjuncts.
bool EstCoordinationInfinitifs(SArbre* noeud, int minimum);
// Under function 137, an epithet without children written with a capital
// that its place does not explain (SArbre::AMajusculeSignificative), beside
// a proper noun (68) or a noun of an address (trait 1177 with 1127 or 1247;
// 1208, 1187 or 1201; 1183 or 1184 with 1181).
bool EstEpitheteMajusculeDeNomPropre(SArbre* epithete, SArbre* nom, uint16_t fonction);
// A test whose steps rest on tests not given: it answers false, so that a
// rule that asks would stay silent. The acceptance of a left child of
// function 129 (with the link and the verb).
bool EstFils129Acceptable(const typLien* lien, SArbre* fils129, SArbre* verbe, bool option);
// A construction to set off by commas: a verbal node of trait 2189 in the
// present indicative whose children are its subject «je» (lexeme 202)
// alone, or the imperative of «dire» or «mettre» (613, 820) without
// children. The other node and the flag are not read.
bool EstConstructionAEncadrer(SArbre* noeud, SArbre* autre, bool option);
