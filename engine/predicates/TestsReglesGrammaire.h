#pragma once
// Tests of several steps that the grammar rules ask of nodes and verb
// features: the future that a conditional should replace, the impersonal
// construction, the presentative verb, the simple final punctuation and the
// line of an address. Each is false for no node.

#include <cstdint>

class SArbre;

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
