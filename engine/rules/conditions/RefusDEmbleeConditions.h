#pragma once
// The first tests of rule conditions, asked alone: each answers true when
// its condition refuses the pair at that test, having read only the nodes'
// categories, classes, spans, modes, head words (their lexeme and category)
// and whether they or the nodes of their subtrees are coordinations:
// nothing written, no work counted, no other reading walked. False tells nothing. Each condition asks its test
// first itself, so the two cannot part; the rule loop asks it before the
// steps of a rule's check (RefusDEmbleeRegle).

#include "engine/parse/TableReglesBinaires.h"

class SArbre;

bool Cond135EnumerateurRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond81InfinitifApresPrepositionRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool ConditionApostropheRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond235ApostropheCoordonneeApresVerbeRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool ConditionMiseEnEvidenceVerbaleRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond129MiseEnEvidenceVerbaleRefuseDEmblee(SArbre* tete, SArbre* dependant);
// Without the taking-up pronoun's test, no coordination in either subtree
// (the element put forward as a proposition, a noun, 514 or a group).
bool Cond129MiseEnEvidenceSansRepriseRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond87NomInfinitifRefuseDEmblee(SArbre* tete, SArbre* dependant);
bool Cond147ConjonctionEnDebutRefuseDEmblee(SArbre* tete, SArbre* dependant);

// The first test of the condition of that name (null: none).
RefusDEmbleeRegle DonneRefusDEmbleeCondition(const char* condition);
