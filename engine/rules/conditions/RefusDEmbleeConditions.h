#pragma once
// The first tests of rule conditions, asked alone: each answers true when
// its condition refuses the pair at that test, or at the end of steps that
// are all that test's, having only read the nodes, their subtrees, their
// words and the readings around them: nothing written (but the facts of
// the words kept for the analysis, which the condition would have kept the
// same), no work counted. False tells nothing. Each condition asks its
// test itself before anything it writes, so the two cannot part; the rule
// loop asks it before the steps of a rule's check (RefusDEmbleeRegle).

#include <cstdint>

#include "engine/parse/TableReglesBinaires.h"

class SArbre;

// Whether neither the node nor any of its children is a coordination: the
// steps that read only the node and its children's fields and head words
// then walk no coordination's conjuncts (such a walk leaves the
// coordination showing its last conjunct's head word and cooccurrences).
bool SansCoordinationNiAuxFils(SArbre* noeud);
// Whether no coordination lies in the node's subtree, the node included
// (its children's fields only, no walk of a conjunct).
bool SansCoordinationDansSousArbre(SArbre* noeud);
// Whether the quantity analysis (EstGroupeDeQuantite) refuses the node at
// its entry, before any search: no head word, or one that is no measure
// word (MotEstDeMesure, whose answer is kept on the word) nor of trait 1166
// nor a fraction. Only reads.
bool QuantiteRefuseeALEntree(SArbre* noeud);

bool Cond135EnumerateurRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond81InfinitifApresPrepositionRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool ConditionApostropheRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond235ApostropheCoordonneeApresVerbeRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool ConditionMiseEnEvidenceVerbaleRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond129MiseEnEvidenceVerbaleRefuseDEmblee(SArbre* tete, SArbre* dependant);
// No coordination in either subtree and no node below the verb that takes
// up the element (none without the taking-up pronoun's test): the element
// put forward as a proposition, a noun, 514 or a group.
bool Cond129MiseEnEvidenceSansRepriseRefuseDEmblee(SArbre* tete, SArbre* dependant);
// False refuses those pairs only without the taking-up pronoun's test, the
// other pairs going through every step as before (true by default); the
// count is the calling thread's refusals made by the walk of the pronoun.
void MetsMiseEnEvidenceRefuseeSansRepriseTrouvee(bool actif);
uint64_t DonneNbMisesEnEvidenceRefuseesSansRepriseTrouvee();
bool Cond87NomInfinitifRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond147ConjonctionEnDebutRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond139GroupeNominalDetacheRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond43NomSemantique1664RefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond255RepriseApresVerbeRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond273SujetReelRefuseDEmblee(SArbre* verbe, SArbre* sujet);
bool Cond130DiscoursRapporteRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond134IncidenteVerbeRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond3AdverbeCorrelatifRefuseDEmblee(SArbre* tete, SArbre* adverbe);
bool Cond91QuantiteEnPhraseRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond72VerbeDeterminant510RefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond206ParticipePresentLexie185RefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond206ParticipePresentSuiviRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond206ParticipePresentAutreRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond267Complement206RefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond276AttributRefuseDEmblee(SArbre* verbe, SArbre* adjectif);
bool ConditionFonction86RefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond40NomTrait2079NomRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond36NomTrait1183Nom1185RefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond36NomLexie583Nom1711RefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond40NomTrait1177GroupeNomRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool ConditionSujetReelRefuseDEmblee(SArbre* tete, SArbre* autre);
bool Cond222VerbeDevantNomRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool ConditionCoocInfinitif151RefuseDEmblee(SArbre* tete, SArbre* dependant);
bool ConditionCoocDependant35RefuseDEmblee(SArbre* tete, SArbre* dependant);
bool ConditionFonction123RefuseDEmblee(SArbre* tete, SArbre* dependant);
bool ConditionFonction19ARefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond10ElementAnteposeRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond37NomComplementMarque36RefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond36NomLexie1087NomRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond38NomAvecVirguleAdverbeRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond38GroupeNomAdverbe1011RefuseDEmblee(SArbre* tete, SArbre* dependant);
// A node without its head word, or a verb of category 151 that is no
// coordination and has no subject of its own, which the incident element's
// clause test refuses before anything else is read (EstPropositionAvecSujet's
// first test): the verbs of the chart's pairs are most of the elements that
// condition is asked of, every verb after a head. Only the nodes' fields and
// their children's functions are read.
bool ConditionElementIncidentRefuseDEmblee(SArbre* tete, SArbre* autre);

// The first test of the condition of that name (null: none).
RefusDEmbleeRegle DonneRefusDEmbleeCondition(const char* condition);
