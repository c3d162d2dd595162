#pragma once
// The word tests of the rule conditions written by hand that look only at
// the word they are given (and, for some, at a second reading): the rows of
// tables/ name most of them "externe". Each is false for no word.
//
// The operations of the word under their names here: Mot::DonneValeurNumerique
// is Mot::DonneValeurNombre, Mot::AIndicateurLexie2 is Mot::DonneOctetLexie2
// set, Mot::DonneChaineLexie is Mot::DonneFormeLexie, Mot::AAutreLectureLexie
// is Mot::ExisteLectureDeLexie, Mot::EstEnumere529 is Mot::ANiveau1A4.

class Mot;

// Category 69 or 71 with the number value 8 or 15.
bool MotEstCardinalDeValeur8Ou15(const Mot* mot);

// Category 170, else a category in context of the relative pronouns
// (EstCategoriePronomRelatif).
bool MotEstConjonction170OuPronomRelatif(const Mot* mot);

// The reading's lexeme indicator 2 is set.
bool MotAIndicateurLexie2(const Mot* mot);

// The two readings are written alike (MotsDeMemeFormeCompatibles).
bool MotDeMemeFormeCompatible(const Mot* mot, const Mot* autre);

// MotEstAdjectifSansTrait1003, and the lexeme strings of the two readings
// are equal byte for byte (case and accents count; false when either has
// none).
bool MotEstAdjectifMemeLemme(const Mot* mot, const Mot* autre);

// Category 51 without MotATrait1223_1227OuValeur219Faible nor any of the
// traits 990, 980, 985, 981, 986, 982, 983, 984, 1002, 1003, with the same
// lexeme string as the other reading.
bool MotEstAdjectifQualificatifMemeLemme(const Mot* mot, const Mot* autre);

// In the callback form of the searches: MotEstAdjectifSansTrait1004, and,
// when the search is given an argument, no reading over the word's tokens
// is known lexeme 284.
bool MotEstAdjectifSansTrait1004NiValeur59(Mot* mot, void* argument);
