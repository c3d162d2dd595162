#pragma once
// The steps of the detached-epithet tests that follow the detachment test
// (EpitheteDetacheePossible) and the exclusions that precede it: what the
// head, its subject and its verb decide of an epithet that may stand
// detached. Each is the rest of the test it comes from and is called by it.

#include "engine/parse/SArbre.h"

// Steps 5 to 20 of EpitheteDetacheeEstExclue: true when the epithet is
// excluded.
bool EpitheteDetacheeExclueSelonTete(SArbre* tete, SArbre* autre);
// Steps 3 to 9 of VerifieEpitheteDetacheeAvantVerbe: the category and
// lexeme refusals, the weights and the subject.
bool EpitheteDetacheeAvantVerbeSelonSujet(SArbre* tete, SArbre* autre);
// Steps 2 to 18 of VerifieEpitheteDetacheeDeProposition: the subject, the
// writer's gender, the weights and the verb's mood.
bool EpitheteDetacheeDePropositionSelonVerbe(SArbre* tete, SArbre* autre);
