#pragma once
// The usage notes of a word for a dictionary article: its error notes
// (erroneous forms, improprieties, anglicisms and calques) and its general
// notes (elided forms, variants, rectified spelling, genders, registers,
// homophones, confusions, elision, hyphens, capitals, apposition, the
// auxiliary, the remarks of its traits), written as styled text into the
// caller's buffer (bytes 0x0B and a letter frame titles "\vQ", warnings
// "\vT", forms "\vG" and italics "\vI"; "\r" ends a note).
//
// Every writer takes the note counter, the word and the output first and
// adds 1 to the counter for each note it writes (a few lines do not count,
// a few count without writing, and some writers start the counter again,
// as said at each). Mode 2 is the compact header of an article (bullets
// instead of titled lines), 3 the presentation inside a verb article, 14
// and 15 restricted lists; any other value gives the full notes.
//
// The texts of the lexeme: the replacement or explanation text of a trait
// and the sense in which it applies are one text a trait
// (Mot::CopieTexteTrait); the related form a trait gives (the full form of
// an abbreviation, a rectified or euphonic form) is
// Mot::DonneTexteValeurTrait. A missing text is written as an empty one.

#include <cstdint>

#include "engine/words/Mot.h"

namespace bdx {
class TamponMemoire;
}

// The text of the lexeme for a trait, in a buffer of its own (empty when
// the lexeme has none).
class TexteNote {
public:
    // The replacement, explanation or sense text of the trait.
    static TexteNote DuTrait(const Mot* mot, uint16_t trait);
    // The related form that the trait gives.
    static TexteNote Valeur(Mot* mot, uint16_t trait);
    // A copy of a text, cut to the buffer at a whole character (null:
    // empty).
    static TexteNote Copie(const char* texte);
    const char* Donne() const { return monTexte; }
    bool EstVide() const { return monTexte[0] == 0; }

private:
    char monTexte[Mot::kTailleTamponTexte] = {};
};

// Adds one note to the counter (none given: nothing).
inline void CompteNote(uint32_t* compteur)
{
    if (compteur != nullptr) ++*compteur;
}

// The word has the semantic trait 1466, or one of its senses has it while
// none has 1645.
bool MotATraitSemantique1466(const Mot* mot);
// The word is the known lexeme 767 or has trait 2678.
bool MotEstLexie767OuTrait2678(const Mot* mot);

// Error notes, in their order: trait 58, 111, an anglicism or calque (105
// to 110), 57, 166 (mode 2 only), an erroneous written form. Nothing in
// mode 15.
void EcrisNotesDErreur(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, uint8_t mode);
// The general notes (the counter starts at 0), in fifteen steps;
// `sansRegistres` leaves out the register, gender-by-sense and capital
// notes. A verb-form reading gets no remark 348, 349 or 356 to 362.
void EcrisNotesDUsage(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, bool sansRegistres, uint8_t mode,
                      uint8_t optionA, uint8_t optionB);

void EcrisNoteErreur(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
void EcrisNoteImpropriete(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
// The first anglicism of 105, 110, 106, 109, then the calques 107 and 108.
void EcrisNotesAnglicismeCalque(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
void EcrisNoteToujoursSingulier(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
// Mode 2 only, and only when trait 166 has no sense text.
void EcrisNoteTresFamilier(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, uint8_t mode);
// The warning label, then why the written form is wrong (a wrong verb
// form, an adverb or a word without plural, an invariable word, a wrong
// plural). A proper noun of number 6 that is neither a person's nor a
// place's leaves the label alone and counts nothing.
void EcrisNoteFormeFautive(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
// Trait 1228 (the elided form, or the text of 366), else 19 and 18 (the
// euphonic forms).
void EcrisNoteFormeElidee(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
void EcrisNoteGenreVilles(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
// Trait 48 (male or masculine equivalent), else 47.
void EcrisNoteMaleFemelle(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
// Trait 55, then trait 54.
void EcrisNoteElementCollectif(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
void EcrisNoteMajuscule(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
void EcrisNoteGenreSelonSens(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
// When the word has the trait: the title written by `titre`, a space, the
// sense text of the trait (`sens`) or its replacement text, "." (not for
// trait 45) and the line end.
void EcrisNoteDeTrait(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, uint16_t trait,
                      void (*titre)(bdx::TamponMemoire&), bool sens);
void EcrisNoteElision(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
void EcrisNoteElisionInterdite(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
void EcrisNoteTraitDUnion(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
void EcrisNoteMinusculeMajuscule(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
void EcrisNoteApposition(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
void EcrisNoteAuxiliaire(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
