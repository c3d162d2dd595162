#pragma once
// The answers of the predicate library to the review taggers' tests
// (TestsExamen.h). Installed by InstallePredicats.

#include "engine/parse/TestsExamen.h"

// Whether a word of category `categorie` is watched for repetitions: the
// review taggers give the indicators of the repetition statistics only to
// the words it admits.
bool CategorieSuivieEnRepetitions(int categorie);

// The installed answer: the category test of the word indicators
// (CategorieSuivieEnRepetitions on the category given as `argument`); every
// other test is not built yet and fails, as when nothing is installed.
bool TesteExamenPredicats(TestExamen test, SArbre* noeud, const typCadreNoeud* cadre, SArbre* autre, int argument);

// Installs TesteExamenPredicats (null is restored by InstalleTestsExamen).
void InstalleTestsExamenPredicats();
