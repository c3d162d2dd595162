#pragma once
// The tests that the conditions of the complements of nouns, noun groups and
// adjectives (functions 84 to 87) share among themselves. A null node or
// word makes each test false; the tests that weigh do it through the
// candidate state of the calling thread's analyser (nothing off the
// analysis workers).
//
// The operations of the word under their names here: Mot::DonnePoidsTrait
// is OctetTraitMot (0x80: the trait carries no weight), Mot::EstEnDebutDe
// Phrase is Mot::SuitDebutOuMarque, Mot::UnSensATraitSemantique is
// Mot::ATraitSemantiqueQualifie(code, 0).

#include <cstdint>

class Mot;
class SArbre;

// ---- Word tests. ----

// MotEstDeterminant1066, and the word opens the sentence.
bool MotEstDeterminant1066EnDebut(const Mot* mot);
// MotDeterminant1066SingulierMasculinSans277, and the word opens the
// sentence.
bool MotEstDeterminant1066MasculinSingulierEnDebut(const Mot* mot);
// Known lexeme 145 or 458.
bool MotEstLexie145Ou458(const Mot* mot);

// ---- Node tests. ----

// A word before the node is a determiner of trait 1066; otherwise a word
// before the node is of category 63 and is itself preceded by a word
// passing MotDeterminant1066SingulierMasculinSans277.
bool EstPrecedeDeDeterminant1066(SArbre* noeud);
// Another reading of the head word over the same span is known lexeme 185.
bool AAutreLectureLexie185(SArbre* noeud);
// The head word is known lexeme 110 and the node ends with its head.
bool NoyauEstLexie110FinissantParNoyau(SArbre* noeud);
// The head word has trait 2011, the node has a determiner (left child of
// function 110) of trait 1066 and number 1, and a word before that
// determiner passes MotEstLexie145Ou458.
bool NoyauTrait2011DetermineApresLexie145Ou458(SArbre* noeud);

// The head word's trait 2481 and what it lets the node take (may weigh):
// with the trait, its weight w (unless 0x80) weighs x 85 % after lexeme 145
// or 458 (NoyauTrait2011DetermineApresLexie145Ou458), else x floor(w x 100
// / 128) %; then lexeme 673 or 803 needs a singular determiner of trait
// 1066. Without the trait: x 85 % and true after lexeme 145 or 458; else a
// noun determined by lexeme 307 takes a subjunctive of lexeme 185 with a
// subject of category 122, and an adjective answers AdjectifEnFinAdmis.
bool AccepteSelonTrait2481(SArbre* tete, SArbre* dependant);

// A node of category 51 that is not a marked child of the head, its word of
// trait 2539; for a node of category 208, whether the pair's cooccurrence
// kinds have 0x08 or 0x40.
bool EstAdjectifTrait2539OuParticipeSelonOptions(SArbre* noeud, SArbre* tete);
// A node of category 208 when the pair's cooccurrence kinds have 0x10 or
// 0x40; else a node of category 51 whose word has trait 2537 without
// weight, or, beside another node whose word has semantic trait 1703, 1717
// or 1862, trait 434 or trait 2570 without weight.
bool EstAdjectif2537Ou434PourNom1703_1717_1862(SArbre* noeud, SArbre* autre);

// A complement of the head refused whatever its preposition: the head has a
// right child of function 38 or a left one of 290, is of lexeme 658 or
// 165, passes NoyauASemantique1711Ou1828AvecFilsDroit41 or
// EstNomTrait1336SansQuantifiant, has on its right edge a node passing
// EstAdjectifTrait2539OuParticipeSelonOptions with it, or
// EstInterjectionAdmiseSelonAutre holds on the pair.
bool EstComplementDuNomExclu(SArbre* tete, SArbre* dependant);

// Weighs the candidate by a trait weight byte: x floor(w x 100 / 128) %,
// nothing for 0x80 (no weight); a byte above 0x80 does not raise the weight
// (PondereCandidat never does).
void PondereSelonPoidsTrait(uint8_t poids);
