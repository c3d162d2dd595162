#pragma once
// Word tests and relations of the pre-parse checks that the member tables
// (MotsDerives.membres, MotsRelations.membres) cannot say: the dictionary
// entry of a reading, the ends of two spans, the value of a number word,
// the type code of a reading, and a search from the word that another
// search found.

class Mot;

// Mot::DonneEntreeLexie of the two readings is the same (they were read
// from the same dictionary entry: the same lexeme record, or records of
// the same lexeme read at the same address of the same dictionary), and
// their categories in context are equal. False when either is null or has
// no lexeme record.
bool AutreLectureMemeSourceEtCategorie(const Mot* autre, const Mot* mot);
// The other reading ends after the word ends (Mot::DonneFin greater).
bool AutreLectureFinitApres(const Mot* autre, const Mot* mot);
// Known lexeme 185, person mask 1, number mask 2, mood mask 1, tense mask 1,
// and no previous word passes MotEstLexie249Ou882Ou250; then true when no
// previous word passes MotEstPronomPersonnelOuCategorie108, or when none
// before the first one found passes MotEstLexie249Ou882Ou250.
bool MotEstLexie185Personne1PlurielPresentSansPronom(const Mot* mot);
// MotEstNumeralCardinalOuNombre71, Mot::DonneValeurNombre 5, and for a word
// of category 71 (nombre) bit 1 of its agreement byte (Mot::AMarqueAccord1,
// Mot::AEtatBit1 here).
bool MotEstNombreValeur5MarqueAccord1(const Mot* mot);
// The type code that the lexical stage stored on the reading
// (Mot::DonneSorteJeton, Mot::DonneRang here) is 2, and another reading at
// the word's token passes MotEstAdjectifFrequentHorsSorte.
bool MotSorteJeton2AvecLectureAdjectif(const Mot* mot);
