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

// Code 2364 on determiner D of N: whether D is of a kind that the
// condition's value admits; in mode 2 the confusion of "ces" and "ses" is
// corrected and a possessive whose possessor does not fit is reported, in
// mode 3 that possessor is checked.
bool TestePossessif(const typCondCooc& condition, SArbre* determinant, SArbre* n, typLien* cellule, PoidsCond* poids);

// The semantic-complement weighting of codes 2369 to 2371.
// Whether N passes the semantic code: its word bears the semantic trait, or
// a related one (such hits set `drapeau`; some also weigh the candidate
// being built, in modes 0 and 1). `contournement` keeps the plain hits only.
bool TesteTraitNoeud(SArbre* n, uint16_t code, bool* drapeau, bool contournement, int mode);
// Whether some semantic code of the condition's sub-list holds on N (with
// its own list, when it has one). A related hit lowers weight B by 121/128;
// a failed 1645 on a word of semantic trait 1466 or 1677 lowers it by 3/4.
bool TesteTraitsSemantiques(const typCondCooc& condition, SArbre* n, SArbre* o, typLien* cellule, int relation,
                            PoidsCond* poids, bool contournement);
// The same on N's semantic complement, followed through the complements
// without cooccurrences of their own; `manque` is set when a complement is
// missing, `complement` gets the last one found.
bool TesteComplementSemantique(const typCondCooc& condition, SArbre* n, SArbre* o, typLien* cellule, int relation,
                               PoidsCond* poids, bool* manque, SArbre** complement);

// Whether the lexeme of N's introducer's head word is in the lexeme list at
// `liste`.
bool IntroducteurDansListeLexies(SArbre* n, uint32_t liste);
// The agreement class of N's direct complement (child of function 45).
int DonneClasseAccordComplement(SArbre* n);
