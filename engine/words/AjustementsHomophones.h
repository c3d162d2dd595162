#pragma once
// The adjusters that rows of the homophone table name: each sets features of
// a reading the table adds (mood, tense, person, number, gender, category,
// marks) before its detection is raised. Registered under their names in the
// homophone table's registry.
//
// Moods are the mask of the reading's current moods (1 indicative, 2
// subjunctive, 4 conditional, 8 imperative, 16 infinitive, 32 present
// participle, 64 past participle), tenses that of its tenses (1 present, 2
// imperfect), persons the mask 1, 2, 4; number 1 singular, 2 plural, 3 both;
// gender 1 masculine, 2 feminine, 3 both.

class Mot;

// Registers every adjuster below (idempotent).
void EnregistreAjustementsHomophones();

// The adjusters are called on a reading the table has just made, never on a
// null one; those below are also called by the tests (they accept null).
void AjusteIndicatifPresent3eSingulier(Mot* mot);
void AjusteIndicatifPresent3ePluriel(Mot* mot);
void AjusteAuxiliaireIndicatifPresent3eSingulier(Mot* mot);
void AjusteSubjonctifPresent3eSingulierB(Mot* mot);
void AjusteFemininHorsNom(Mot* mot);
void AjusteIndicatifPresent3eSingulierForme10(Mot* mot);
