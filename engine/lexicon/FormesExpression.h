#pragma once
// Every form of a set expression, for the dictionaries' searches: a verbal
// expression conjugated at every person and tense with its pronouns and
// negation, a noun expression in each gender and number with its article;
// and a few small lexical functions.
//
// Texts are Mac Roman; the apostrophe of the prefixes and articles is the
// typographic one (0xD5).
//
// Template of an expression: ordinary bytes stand for themselves; the byte 5
// introduces a code letter: m "ne", d "pas", t "rien", b "plus", n "en",
// r "l’", l "la", s the reflexive pronoun, y "y", ( an optional reflexive
// pronoun (followed by 5 s); 5 o text 5 the head word as written; 5 5 e and
// 5 5 i followed by an 8-byte pointer: the head noun, or the head verb whose
// conjugated phrase is generated there.

#include <cstdint>

#include "engine/lexicon/MotExpression.h"

class Liste;
class Tas;

inline constexpr char kCodeModele = 5;
inline constexpr int kTailleFormeExpression = 1024;

// Flags of the verb phrase builder.
enum : unsigned {
    kDrapeauPhraseEn = 0x01,
    kDrapeauPhraseLa = 0x02,
    kDrapeauPhraseL = 0x04,
    kDrapeauPhraseNe = 0x08,
    kDrapeauPhrasePas = 0x10,
    kDrapeauPhrasePlus = 0x20,
    kDrapeauPhraseRien = 0x40,
    kDrapeauPhraseReflechi = 0x80,
    kDrapeauPhraseY = 0x100,
};

// The forms of the expression `texte` whose dictionary reading is `mot`, as
// a list placed in the pool whose values are NUL-terminated texts, also in
// the pool. *motTete receives the reading of the head word (null when none),
// *indiceForme the index of the form equal to the stored expression (0 when
// unknown). `contexte` below 1 makes `mot` the reference word of the
// look-ups (criterion 6); a positive value is passed on as the reference
// (criterion 1).
Liste* DonneFormesExpression(MotExpression* mot, MotExpression** motTete, int* indiceForme, const char* texte,
                             int longueur, intptr_t contexte, unsigned short options, Tas* tas);

// The pronoun and negation prefix of a verbal expression: its codes (at most
// 6 bytes), their count and the prefix length; both counts are 0 without a
// prefix. *estAffirmatif is false for a negative prefix.
void AnalysePrefixeVerbal(const char* texte, int longueur, unsigned char* codes, int* nbCodes, int* longueurPrefixe,
                          bool* estAffirmatif);

// The form preceded by the article that the word's stored determiner calls
// for, written to `sortie` (capacite bytes with the NUL); *longueurSortie
// receives the length written (0 when it would not fit).
void AjouteArticle(const char* forme, int longueur, const MotExpression* mot, int genre, int nombre, char* sortie,
                   int* longueurSortie, int capacite);

// Appends a pool copy of the form unless the same text is already in the
// list (no check with sansVerification); a refused copy gives its room back.
void AjouteForme(Liste* liste, const char* forme, int longueur, bool* ajoute, Tas* tas, bool sansVerification);

// One inflected form of a word: nouns and adjectives (45, 51) through
// DonneFormeNominale, verbs (151, 205) through their verb form; nothing for
// other words. `sortie` holds kTailleFormeExpression bytes.
void DonneFormeDeMot(const MotExpression* mot, int genre, int nombre, char* sortie, int* longueur, bool complete,
                     unsigned short options);
void DonneFormeNominale(const MotExpression* mot, int genre, int nombre, char* sortie, int* longueur, bool complete,
                        unsigned short options);

// A text of at least two characters that starts or ends with a hyphen,
// starts with "(-" or ends with "-)".
bool EstAffixe(const char* texte, int longueur);
// Category 205 counts as 151; equal categories are compatible, and so is b
// when it is in the zero-terminated list that `donneCompatibles` gives for a.
bool SontCategoriesCompatibles(unsigned short a, unsigned short b,
                               const unsigned short* (*donneCompatibles)(unsigned short) = nullptr);
// Entry (short) indice of a table of C strings; null for a negative index
// or a null table.
char* DonneChaineTable(char** table, int indice);
// The bucket of a key in a 401-entry table: cle modulo 401, 0 for cle <= 0.
int DonneCase401(int cle);
