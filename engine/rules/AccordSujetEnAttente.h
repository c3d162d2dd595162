#pragma once
// Stand-ins for the shared agreement services that the subject and verb
// agreement rule calls and that are being written beside it. Each gives the
// neutral answer (nothing raised, nothing settled, type 0, false) and names
// what it waits for; the rule's files call them under these names only, so
// that each is swapped for its service in one place.

#include <cstdint>

class SArbre;

// Waits for SignaleDesaccordSujetVerbe (verb, subject, type 42/55/57/62,
// extra): the subject and verb disagreement's message on the verb. Raises
// nothing.
void SignaleDesaccordSujetVerbeEnAttente(SArbre* verbe, SArbre* sujet, uint8_t type, uint16_t extra);
// Waits for DonneTypeDesaccordPersonneNombre (verb, persons, number): 55
// when only the number differs, 62 when only the person does, else 57.
// Answers 0, a type that raises nothing.
uint8_t DonneTypeDesaccordPersonneNombreEnAttente(SArbre* verbe, uint16_t personnes, uint16_t nombre);
// Waits for VerifiePersonneSujetVerbe (subject, agreement source, verbal
// node, missing form flag): the person and number that a quantity subject
// gives its verb. Does nothing.
void VerifiePersonneSujetVerbeEnAttente(SArbre* sujet, SArbre* source, SArbre* verbe, bool* manque);
// Waits for SignaleSingulierMalgrePluriel (verb, subject, pronoun flag,
// type): the singular verb of «un des … qui». Raises nothing.
void SignaleSingulierMalgrePlurielEnAttente(SArbre* verbe, SArbre* sujet, bool pronom, uint8_t type);
// Wait for EstUnAvecFils232Lexie277 and DeterminantUnAvecFils232Lexie277,
// the subject tests of «un des …»: false.
bool EstUnAvecFils232Lexie277EnAttente(SArbre* noeud);
bool DeterminantUnAvecFils232Lexie277EnAttente(SArbre* noeud);
// Waits for EstNoeudNominal, the rules' test of a nominal node (node
// categories of classes 632 and 638 and a few others): false.
bool EstNoeudNominalEnAttente(SArbre* noeud);
