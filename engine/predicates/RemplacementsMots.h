#pragma once
// The corrections in place of faulty lexicon entries before parsing: the
// lexicon flags improprieties, anglicisms, calques, pleonasms, wrong
// elisions and abbreviations with a trait whose text names the correct
// form; the checks attach the detection and, where they may, put the
// reading of the correct form in the place of the faulty one.

class Analex;
class Mot;

// An impropriety or a badly written currency symbol (trait 111).
void VerifieImpropriete(Analex& analex, Mot* mot);
// A reading without trait 58: a word of a fixed expression that must not
// agree, an anglicism, a calque or a pleonasm.
void VerifieUsageMot(Analex& analex, Mot* mot);
// A reading of trait 58: a wrong elision, abbreviation or spelling.
void VerifieFormeFautive(Analex& analex, Mot* mot);
