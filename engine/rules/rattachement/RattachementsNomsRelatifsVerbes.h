#pragma once
// The attachment predicates of a noun placed after its head, of the
// relative and personal pronouns of categories 126, 128 and 461 before
// their verb (126 and 128 choose the category of the relative node, written
// as the candidate's only when they answer true), and of the dependants of
// categories 123, 151 and 428 after their head; with the tests only they
// use. Each has the shape of OutilsRattachement.h: (head, dependant,
// relation 0-15) -> bool, a relation not listed false.

#include <cstdint>

class Mot;
class SArbre;

bool RattacheADroite45(SArbre* tete, SArbre* dependant, int relation);
bool RattacheAGauche126(SArbre* tete, SArbre* dependant, int relation);
bool RattacheAGauche461(SArbre* tete, SArbre* dependant, int relation);
bool RattacheAGauche128(SArbre* tete, SArbre* dependant, int relation);
bool RattacheADroite123(SArbre* tete, SArbre* dependant, int relation);
bool RattacheADroite151(SArbre* tete, SArbre* dependant, int relation);
bool RattacheADroite428(SArbre* tete, SArbre* dependant, int relation);

// ---- Their tests. ----
// SansMarques18F00000 and 4 to 8 words (SArbre::CompteMots).
bool MotCompteEntre4Et8(SArbre* noeud);
// NoyauEstLexie189Ou1027(head), and the dependant's word has trait 1193, or
// (lacks trait 1194 or is not of gender exactly 1) with
// NoyauATrait1223Ou1224Ou1227(dependant).
bool VerbeLexie189Ou1027AvecDependant1193(SArbre* tete, SArbre* dependant);
// The node word lacks trait 372 and has another reading over its span of
// its own primary category with trait 372.
bool AutreLectureNominaleTrait372(SArbre* noeud);
// Lexeme 110 under relation 8 with a left pronoun 262 of category 150 just
// before it or its auxiliary, and no subject with mood 16, or a subject
// NoyauEstLexie200SingulierPlein just before that pronoun or a left child
// 187.
bool Lexie110AvecPronom262Adjacent(SArbre* tete, int relation);
// Not after the settings' second byte 2 nor after lexeme 1112, 1113, 1114
// or a word of trait 1106: the head offers no candidate of lexeme 2485
// under relation 1.
bool RelatifSansAntecedentLexie2485(SArbre* dependant, SArbre* tete);
// Lexeme 430 with a left child 263 (with the flag, a left child passing a
// further test not known here also counts: none does).
bool VerbeLexie430AvecPronom263(SArbre* tete, bool drapeau);
// The constructions of lexeme 185 and of lexemes 154 and 285 with an
// infinitive of 185; with the flag, the answer is mood bit 2.
bool VerbeLexie185Ou154_285Construit(SArbre* tete, bool drapeau);
// Lexeme 110 and EstComplementLexie397Determine.
bool ComplementLexie110Determine(SArbre* tete, SArbre* dependant);
// The weight steps of a dependant 123 after its head.
void PondereRattachement123(SArbre* tete, SArbre* dependant, int relation);

// Readings over the node's span, in the reading searches' form.
bool MotLocutionPrepositive14(Mot* mot, void* argument);
bool MotPreposition4Pleine(Mot* mot, void* argument);
bool MotLexie927(Mot* mot, void* argument);
bool MotLexie169PresentSingulier(Mot* mot, void* argument);

// Callbacks handed to tree searches.
bool Fonction94SansMarques(SArbre* fils, uint16_t fonction);
bool NoeudLexie595(SArbre* noeud);
bool NomMarqueSansComplement248(SArbre* noeud);
bool NoyauDeuxPoints185(SArbre* noeud);
bool PrecedePronom108(SArbre* noeud, SArbre* autre);
bool Pronom148SingulierMasculinAvant(SArbre* noeud, SArbre* autre);
