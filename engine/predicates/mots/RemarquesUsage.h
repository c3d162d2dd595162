#pragma once
// The one place that turns a usage code (the number of the lexical trait
// that carries the remark: an anglicism, a calque, an impropriety, a
// pleonasm, a regional or register use, a false friend, a sensitive word)
// into a detection on a word: the word remarks of the parsed sentence, the
// old-usage remark, the cooccurrence alerts and the checks before parsing
// all file their remark through it. Not to be confused with the lexicon's
// ServicesRemarques::SignaleRemarqueDUsage (the cooccurrence alerts' entry,
// which names their owner and text and ends here).

#include <cstdint>

class Mot;
class typContexte;

// Appends the explanation words of the code to the context when `explique`
// is set (after what the caller wrote; the context stays the caller's), then
// files the detection of the code on the word, in detection list 0 when
// `listeZero` is set, else list 1, with flags 1 and extra byte 0; a code that
// files nothing leaves the explanation in the context. `avecGravite` false
// asks for the mild form (gravity 0, the gravity-0 numbers), true for the
// gravity that the code and the settings give; `variante` selects the kind of
// some codes. The families:
// - 105, 106, 109, 110 anglicisms; 107, 108 calques; 111 impropriety; 112
//   pleonasm;
// - 113 to 166 expressions (register, region, false friends) and 307 to 335
//   sensitive words, by the rows of the usage and sensitive-word tables
//   (TablesMarques); a code without a row files nothing;
// - 291, 292, 294, 305 sense-bound improprieties, always of gravity 0;
// - any other code: nothing.
// A null word files and appends nothing.
void SignaleRemarqueDUsage(Mot* mot, uint16_t code, bool avecGravite, typContexte* contexte, bool explique,
                           bool variante, bool listeZero);

// The old-usage remark of a word: [word, form 141], its sense's qualifier in
// brackets when it has one, " constitue une expression vieillie.", in
// detection list 1 at the settled gravity.
void SignaleMotVieilli(Mot* mot);
