#pragma once
// Word tests over other readings and neighbours that the member rows cannot
// say: the agreement-variant relation with its callback forms, the memoised
// measure test, the noun without a determiner, the searches that start
// again from the reading they found, the relations that compare two
// readings, the text tests and the usage remarks. The rest of the family is in the member
// table MotsVoisinsEtVariantes.membres.

#include <cstdint>

class Mot;

// Whether the candidate `c` is a variant of agreement of the word `w`: the
// same written form; the same bare category (or a noun 45 against a proper
// noun 68); with `sorte3` clear, not a reading of kind 3; with `garde`
// clear, a candidate of trait 1223, 1224 or 1227 is refused in gender mode
// when it lacks 1227 or the writer is not a French speaker, and in every
// mode when it weighs more than `w`; a candidate of trait 337, 338, 339 or
// 345 against a word of none of them is refused. Then, in gender mode, the
// genders differ (`exact`) or share no bit; in number mode, the numbers
// differ and the genders share a bit. False when either is null.
bool EstVarianteDAccord(const Mot* c, const Mot* w, bool genre, bool garde, bool exact, bool sorte3);

// The callback forms for the reading searches (candidate, reference).
bool EstVarianteDAccordGenreExact(const Mot* c, const Mot* w);
bool EstVarianteDAccordGenreStrict(const Mot* c, const Mot* w);
bool EstVarianteDAccordGenreDisjoint(const Mot* c, const Mot* w);
bool EstVarianteDAccordGenreDifferent(const Mot* c, const Mot* w);
bool EstVarianteDAccordGenre1227(const Mot* c, const Mot* w);

// A measure word: a sense of semantic trait 1862; a bare category 69, 71,
// 86, 91 or 134; trait 1421, 1416 or 1082; known lexeme 765, 652, 797, 480,
// 565, 690 or 583. Memoised in bit 32 of the reading's cache sets, which
// Mot::MetsCategorie fills with CalculeMotEstDeMesure whenever the category
// changes (the slot PredicatsLexicaux::pronomValeur32): the bit that other
// tests read directly and this member agree.
bool MotEstDeMesure(const Mot* mot);
// The measure test computed, without the cache.
bool CalculeMotEstDeMesure(const Mot* mot);

// A noun 45 that stands without a determiner, told in steps in the .cpp.
bool MotEstNomSansDeterminant(const Mot* mot);

// Whether a following reading completes a prepositional locution whose
// first word has category `categorie`: 12, 13: a reading of category 5;
// 14, 15: MotEstPreposition6HorsSorte1a4; 10: category 171; 16: known
// lexeme 257; 17: category 170; any other code: false.
bool SuiviDePrepositionSelonLocution(uint16_t categorie, const Mot* mot);
// A bare category of 10 or 12 to 17 whose locution the next reading
// completes.
bool MotEstDebutDeLocutionComplete(const Mot* mot);

// The first preceding reading that passes MotATrait1280Et1289 is itself
// preceded by a reading of category 148.
bool MotApresTrait1280Et1289PuisPronom148(const Mot* mot);
// A following reading passes MotEstVerbePremierePersonnePluriel; else the
// first following personal pronoun (MotEstPronomPersonnelOuCategorie108,
// kinds 1 to 5 left out) is followed by one.
bool MotSuiviDeVerbePremierePersonnePluriel(const Mot* mot);
// Trait 2681; number, persons, tense and mood masks with bits 1, 4, 1, 1;
// no other reading over the span of category 2; then, without another
// reading at its token that is a noun (hors traits 1223-1227 and 926), a
// preposition 4, 5, 6 or 8 or an adverb 35, a following noun
// MotEstNom45HorsTraitsAMarque4; with one, trait 2154 and such a noun.
bool MotEstVerbe2681SuiviDeNom(const Mot* mot);

// The two bare categories are equal; the two gender masks share a bit.
bool MotsMemeCategorie(const Mot* c, const Mot* w);
bool MotsOntGenreCommun(const Mot* c, const Mot* w);
// The candidate passes MotEstParticipePasse208HorsSorteLecture1a4 and is
// written as the reference word in the sentence.
bool EstParticipe208DeMemeTexte(const Mot* c, const Mot* w);
// The candidate passes MotEstAdjectifATrait1005Ou1000; a candidate of kind
// 1 to 5 against a reference of another kind is refused; then both are
// written alike.
bool EstAdjectif1005Ou1000DeMemeTexte(const Mot* c, const Mot* w);

// Known lexeme 285 written "puisse" or "puissent" (its lower-case form: a
// capital first letter is allowed).
bool MotEstPuisseOuPuissent(const Mot* mot);
// The text as written is a mail address (EstAdresseCourriel): false for two
// bytes or less, a leading character other than a letter, nothing after
// the at sign.
bool MotEstAdresseCourriel(const Mot* mot);

// The usage remark of an anglicism: the text of the first of traits 105,
// 110, 106, 109 the word has, in mode 2 (Mot::DonneTexteTrait), into the
// buffer of `capacite` bytes (never written past; the text starts one byte
// in and is cut to fit). Null when the word has none of them, and for no
// word or a buffer of fewer than 2 bytes.
const char* DonneTexteRemarqueDUsage(const Mot* mot, char* tampon, int32_t capacite);
// The replacement reading of the first of traits 105, 106, 110, 109 the word
// has (Mot::ChercheMotDeTraitTexte on the trait's own text); null when it
// has none of them or the text names no reading. The two orders differ: a
// word with traits 106 and 110 gets the text of 110 but the reading of 106.
Mot* DonneMotRemarqueDUsage(const Mot* mot);
