#pragma once
// The corrections in place of faulty lexicon entries before parsing: the
// lexicon flags improprieties, anglicisms, calques, pleonasms, wrong
// elisions and abbreviations with a trait whose text names the correct
// form; the checks attach the detection and, where they may, put the
// reading of the correct form in the place of the faulty one.
//
// A corrected reading is filed over the faulty one's span with its category
// in context and carries the detection; the faulty reading then has
// elimination code 1, unless the reading that stands there is the faulty
// one itself (an equal reading was already there), which keeps the
// detection and stays. A missing piece (no trait text, a text that names no
// form, no reading of the form of the right class, a reading that cannot be
// filed) ends the check silently: the reading stays, without a detection.
// The settings are those of the sentence, read at every call. The caller
// passes retained readings that the checks do not exclude.

class Analex;
class Mot;

// An impropriety or a badly written currency symbol (trait 111).
void VerifieImpropriete(Analex& analex, Mot* mot);
// A reading without trait 58: a word of a fixed expression that must not
// agree, an anglicism, a calque or a pleonasm.
void VerifieUsageMot(Analex& analex, Mot* mot);
// A reading of trait 58: a wrong elision, abbreviation or spelling.
void VerifieFormeFautive(Analex& analex, Mot* mot);
