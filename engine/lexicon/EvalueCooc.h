#pragma once
// The evaluation of cooccurrence condition lists on parse nodes, condition by
// condition, with the diagnostics that mode 2 raises, and the helpers that
// the word readings and the participle explanations use.

#include <cstdint>

#include "engine/lexicon/PoidsCond.h"
#include "engine/lexicon/typCondCooc.h"

class SArbre;
class typContexte;
struct typLien;

// One condition of a list on N (O as a rule its head). `continuer` starts
// at 1; a selection code clears it to end the list after this condition.
bool EvalueCondition(const typCondCooc& condition, SArbre* n, SArbre* o, typLien* cellule, uint16_t* code, int relation,
                     PoidsCond* poids, uint8_t* continuer);

// The condition's own list (kind by SorteDeCondition) on N through the
// node's evaluation; a null N holds.
bool EvalueListeDeCondition(const typCondCooc& condition, SArbre* n, SArbre* o, typLien* cellule, int relation,
                            PoidsCond* poids);

// The number that codes 2274 to 2283 require of a verbal locution's noun.
bool TesteNombreLocution(uint16_t code, SArbre* n, int mode);
// Mode 2 of those codes: settles the number or advises on it.
void SignaleNombreLocution(uint16_t code, SArbre* n, typLien* cellule);
// Code 2605 in mode 2: the word takes a capital in this context.
void SignaleMajuscule(SArbre* n);
// Appends `texte` emphasised, or else the first verbal node of the two.
void AjouteMotEnEvidence(SArbre* verbe, SArbre* autreVerbe, const char* texte, typContexte* contexte);

// The lexeme list (TableLexiesCond) of the record's value on N's lexeme.
bool TesteListeLexies(const typCondCooc& condition, SArbre* n, SArbre* o, typLien* cellule, int relation,
                      PoidsCond* poids, bool direct, SArbre* autre, bool imbrique);
// The trait list (TableConditionsCooc) of the record's value on N's word.
bool TesteListeTraits(const typCondCooc& condition, SArbre* n, SArbre* o, PoidsCond* poids);

// Whether the lexeme of N's introducer's head word is in the lexeme list at
// `liste`.
bool IntroducteurDansListeLexies(SArbre* n, uint32_t liste);
// The agreement class of N's direct complement (child of function 45).
int DonneClasseAccordComplement(SArbre* n);
