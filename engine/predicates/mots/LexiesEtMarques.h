#pragma once
// Word tests of the lexeme, trait and mark table (MotsCompositesLexies.membres)
// that the rows cannot say: a code of the reading compared with a value, the
// capitalisation check of the word model and the simple word.

class Mot;

// The case code of the written form (Mot::DonneSorteCasse, Mot::DonneCasse
// here) is 2.
bool MotSorteCasseEgale2(const Mot* mot);
// The type code that the lexical stage stored on the reading
// (Mot::DonneSorteJeton, Mot::DonneRang here) is 2.
bool MotSorteJetonEgale2(const Mot* mot);
// The word model's capitalisation check (Mot::VerifieMajuscule,
// Mot::PeutEtreNomPropre here) run on a copy of the word's weight byte: the
// check may rewrite the weight it is given, and a test leaves the reading as
// it found it.
bool MotVerifieMajuscule(const Mot* mot);
// A simple word: written in lower case where a capital could be asked of
// it, not sentence-initial unless a capital is not due there
// (Mot::CommenceParMinusculeEnTete).
bool EstMotSimple(const Mot* mot);
