#pragma once
// Whether a verb and the node offered as its subject, or a pronoun attached
// to it, agree in person and number, with the exceptions French accepts:
// coordinated subjects, collective and quantity subjects, pronouns without
// a number of their own, future forms of the first person singular that
// look like third-person ones, imperatives followed by a pronoun, subjects
// of a verb that also takes an apostrophe. They read the nodes, may weigh
// the candidate and add or withdraw its marks, and never change a node.
//
// V is the verbal node (SArbre::DonneNoeudVerbal), S the subject; Vm, Vt,
// Vp, Vn are V's moods, tenses (SArbre::DonneTemps: 1 present, 2 imperfect,
// 4 future, 8 simple past, 16-128 the compound tenses), persons (1, 2, 4)
// and numbers (1 singular, 2 plural); Sp and Sn S's persons and numbers.
// "Is" compares the exact value, "has" a shared bit. A null node makes
// each test false.

#include <cstdint>

class Mot;
class SArbre;

// The central decision: A is the node on the verb side, S the subject.
// A subject of known lexeme 1168 or 883, or a coordination not of kind 8,
// counts as plural; a subject of category 286 as third person. A verb of
// degree 1 to 5 (Mot::ANiveau1A5) in the second person plural of a marked
// verb lexeme refuses a subject other than 365, 366, 1167, 1168 unless
// one of its conjuncts is. A coordinated subject before the verb always
// agrees; after it, it agrees with a plural verb sharing a person (or as
// a coordination of kind 8); otherwise, unless both are in the third
// person, the verb and the subject must be singular; then it agrees at
// 85 % unless a comma and one of the traits 1272, 1277-1279, 2057 stand
// before A. Then (a subject of category
// 127 with a verb that is not third person singular weighed by 75 %):
// VerifieAccordPersonnesNombres, the simple past of lexeme 954 refused,
// the weighting of PondereVerbeFuturTroisiemePersonne after a child of
// lexeme 249 with a plural verb, the third person on both sides (lexeme
// 110 in the present indicative plural refuses NoyauEstLexie252Ou212),
// the first-person future confusion (ConfusionFuturPremierePersonne) but
// for a subject of category 127 or 128, the complement pronouns 882 and
// 1167 of the subject (ChercheComplementPronomIntroduit), and the cases of
// lexemes 110, 185 and 104, the moods and tenses of a verb lexeme that is
// not marked, the subject pronouns of category 113 (EstPronomSujet113Admis)
// and the singular subjects (SujetSingulierPossible,
// SujetSingulierPossibleSelonRegion, AccordSujetSingulierTolere).
bool VerifieAccordSujetVerbe(SArbre* cote, SArbre* sujet);
// Persons and numbers shared by V and S (and, for a subject of lexeme 883
// or among 365, 366, 1167, 1168, a plural verb): true, unless the
// first-person future confusion holds, lexeme 104 fails
// VerifiePersonneAuPresent, or lexeme 110 in the present indicative third
// person plural has a subject passing NoyauEstLexie252Ou212. With the
// confusion, or without shared masks: lexeme 883 singular with a verb in
// the first person alone agrees with a plural verb only; else false.
bool VerifieAccordPersonnesNombres(SArbre* verbe, SArbre* sujet, uint8_t personnesSujet, uint8_t nombreSujet,
                                   bool lexie883, bool multiple);
// The third-person singular future of a verb other than lexemes 110 and
// 185 with a singular subject (or one that may be singular, of category
// 68): without `appliquer` true; with it, weighed by 90 % for a subject of
// category 45, else 70 %, then by 75 % when A has a left child of function
// 165 of lexeme 249, and false. False when the case does not apply. The
// subject's persons are not read.
bool PondereVerbeFuturTroisiemePersonne(SArbre* verbe, SArbre* cote, uint8_t personnesSujet, uint8_t nombreSujet,
                                        uint16_t categorieSujet, bool appliquer);
// S may be singular (number bit 1), is none of 365, 366, 1167, 1168 and is
// not known lexeme 883.
bool SujetSingulierPossible(SArbre* sujet);
// S may be singular; 365, 1167, 366 and 1168 only when the writer's region
// setting is 2; never 249, 882, 250 nor 883.
bool SujetSingulierPossibleSelonRegion(SArbre* sujet);
// SujetSingulierPossibleSelonRegion and a singular verb; then true in the
// imperfect indicative or the present conditional, and for a marked verb
// lexeme in the compound present or the future, whether the verb is in the
// first person alone.
bool AccordSujetSingulierTolere(SArbre* verbe, SArbre* sujet);
// Known lexeme 250 or 366; otherwise the third person alone, and for a
// singular node an other node that is plural alone.
bool NoyauEstLexie250Ou366OuPersonne4(SArbre* noeud, SArbre* autre);
// A subject that may stand with a verb that takes an apostrophe: a pronoun
// of category 113 by NoyauEstLexie250Ou366OuPersonne4; a pronoun of the
// categories 108 to 150 unless singular alone and of fixed number (those
// of category 133 or 129 weighed by 50 %), a coordination always; then
// false for the categories 469, 456, 494, an infinitive or a proper noun,
// PeutEtrePluriel for category 511, else true.
bool SujetCompatibleAvecApostrophe(SArbre* sujet, SArbre* verbe);
// A pronoun of category 113 by NoyauEstLexie250Ou366OuPersonne4; any other
// subject weighed by 25 %, true.
bool SujetPronom113CompatibleAvecApostrophe(SArbre* sujet, SArbre* verbe);
// An imperative verbal node of A and a pronoun P that may follow it: P not
// of the third person, nor first person singular but for lexeme 883, a
// person shared with the verb, numbers that agree (lexemes 883 and 1168 of
// number 2, or with a plural verb; 1167 with a plural verb), and not a
// lone 1123, 882 or 1167 right after A's head word; then mark 32 added to
// the candidate with `ajouter`, else only whether A may take it.
bool AccordImperatifAvecPronom(SArbre* cote, SArbre* pronom, bool ajouter);
// The verb N and the other node O: with a subject, the subject's agreement
// with O (AccordSujetAvecAutre); an imperative by
// AccordImperatifAvecPronom; a past participle word agrees. A finite verb
// (the candidate given the second-word mark 0x1000000 before an O of word
// category 112, else weighed by 50 % with `applique`) agrees when both are
// third person. An infinitive or present participle agrees, weighed by
// 85 %, or 50 % for a marked infinitive opening its clause right before a
// neutral pronoun of category 109 also read as 108 or 149.
bool AccordVerbeAvecSujetOuComplement(SArbre* verbe, SArbre* autre, bool applique);
// S, the subject placed after the verb N: a node that passes
// EstNoeud407Pronom112Introduit, with the weightings of a subject N
// already has, VerifieVerbeFini and AccordVerbeAvecSujetOuComplement; then
// the marked subjects, the pronouns of category 112 and the neutral
// pronouns of category 109 with their weightings.
bool VerifieSujetInverse(SArbre* verbe, SArbre* sujet, bool applique);
// The verb N and a pronoun P after it: the first person singular before
// known lexeme 202; the third person (marks 0x800 and 64 for a finite
// verb); the first person before 250 or 252, the second singular before
// 79, 1167 before 366; else AccordImperatifAvecPronom.
bool AccordPersonnesAvecPronom(SArbre* verbe, SArbre* pronom, bool applique);
// The verb N and a subject pronoun P: refused with a left child of
// function 259; the weightings of a neutral pronoun; without a subject of
// N, AccordPersonnesAvecPronom; with one T of category 113, the genders
// met, then by persons and numbers (T's number against P's written one).
bool VerifieAccordAvecPronomSujet(SArbre* verbe, SArbre* pronom, bool applique);
// The numbers of N and O share no bit (an unknown number meets any) and
// another reading over N's span is a noun or adjective written as N's head
// word (MotNominalDeMemeForme): O is then refused rather than left to the
// agreement rules. False for a head word whose source word has one of the
// traits 105-112 or 58, for O of lexeme 432 or 890 singular with N plural
// of fixed number, and for EstNomSemantique1703AvecQuantifieur.
bool NombresIncompatiblesSansExceptions(SArbre* noeud, SArbre* autre, bool lectureAccordee = false);
// Known lexeme 366 or 1168.
bool EstLexie366Ou1168(SArbre* noeud);
// When O is of known lexeme 874 or of word category 21 and N carries the
// first-word mark 0x80, the new node loses the mark (the candidate's
// first removal mask).
void PrepareRetraitMarque80SiLexie874(SArbre* noeud, SArbre* autre);

// The side code of the analyser's re-attachment pass that the conditions
// read: the analyser runs none that gives one to them, so every rule is
// tried in the ordinary mode (0).
uint8_t ModeRattachement();

// A subject right after «que» and the verb after it: the subject of a verb
// that ends the clause (a point, a comma, a colon, «et» or «ou» after it,
// no other word), where a verb followed by a word may have its own subject
// after it («ce que vous entre.» against «ce que vous propose le système»).
bool SujetApresQueDeVerbeFinissantProposition(SArbre* sujet, const Mot* verbe);
