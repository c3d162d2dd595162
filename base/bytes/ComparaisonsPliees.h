#pragma once
// Comparisons of Mac Roman words in several degrees of tolerance (exactly,
// without case, without accents through the folded forms of the character
// table, with hyphens and spaces exchanged, with the apostrophes exchanged),
// the collation order of word lists, and the description of how a spelling
// differs from another.
//
// Counted texts are a pointer and a length; unless said otherwise a negative
// length means that the text runs up to its NUL and a null pointer is an empty
// text. Apostrophe-like bytes are ' ` ´ ‘ ’ (0x27 0x60 0xAB 0xD4 0xD5), dash
// bytes - – — (0x2D 0xD0 0xD1). Nothing here keeps state between calls.

#include <cstdint>
#include <string>

class UniChaine;

// A dash byte: - – — (0x2D 0xD0 0xD1).
inline bool EstTiretMacRoman(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u == 0x2D || u == 0xD0 || u == 0xD1;
}

// ---------------------------------------------------------------------------
// Equality and search

// Equal lengths and every pair of bytes with the same folded form.
bool EgalPlies(const char* a, int32_t longueurA, const char* b, int32_t longueurB);
// EgalPlies of two whole NUL-terminated texts.
bool EgalPliesC(const char* a, const char* b);
// The first n bytes of both have the same folded forms (compared from the last
// to the first). A text shorter than n bytes is read only up to its NUL: the
// two are then equal only when both end at the same place.
bool EgalPliesN(const char* a, const char* b, int32_t n);
// Equal lengths, every pair with the same folded form, and both or neither
// capitals (NUL-terminated texts).
bool EgalPliesMemeCasse(const char* a, const char* b);
// The same as EgalSansCasse.
bool EgalMinuscules(const char* a, int32_t longueurA, const char* b, int32_t longueurB);
// Equal lengths and every pair equal or both apostrophe-like: the straight
// apostrophe of a text reads as the typographic one and as the lexicon's.
bool EgalAuxApostrophesPres(const char* a, const char* b, int32_t longueurA = -1, int32_t longueurB = -1);
// Equal lengths and every pair equal or x in a against y in b.
bool EgalAvecSubstitution(const char* a, const char* b, char x, char y, int32_t longueurA, int32_t longueurB);
// Case-blind equality in which a space in a may stand against a hyphen in b, a
// hyphen in a against a space in b, and a hyphen of b may be extra.
bool EgalAuxTiretsPres(const char* a, int32_t longueurA, const char* b, int32_t longueurB);
// The first position of the text where the whole pattern matches, or null;
// with `sansCasse` a differing pair is compared again with both lowered. An
// empty pattern matches at the start.
const char* ChercheSousChaine(const char* texte, int32_t longueur, const char* motif, int32_t longueurMotif,
                              bool sansCasse);
// The same on NUL-terminated texts.
const char* ChercheSousChaineC(const char* texte, const char* motif, bool sansCasse);
// Some byte's folded form differs from its lower-case form: a letter with a
// diacritic (NUL-terminated).
bool ContientAccent(const char* texte);

// ---------------------------------------------------------------------------
// Transformations

// In place, every byte replaced by its folded form; Ø, º and ø become o.
void PlieEnPlace(char* texte, int32_t longueur);
// Every apostrophe-like byte becomes `remplacement`, unless the text is one
// byte long. `trouve` (when given) receives the last apostrophe-like byte of
// the text, 0 when there is none.
void NormaliseApostrophes(char* texte, int32_t longueur, char* trouve, char remplacement);
// The key of a word for the lexicon: ligatures composed (ComposeLigatures),
// apostrophes turned into ’, capitals lowered; NUL-terminated. A negative
// length counts as 0. Returns the key's length.
int32_t DonneCleNormalisee(const char* texte, int32_t longueur, char* destination);

// ---------------------------------------------------------------------------
// Differences

// Bits of DecritDifferences, describing how a differs from b.
enum : int32_t {
    kDiffAutre = 0x0001,                // a difference of another kind
    kDiffTiretEnA = 0x0002,             // a has a hyphen where b has none
    kDiffTiretEnB = 0x0004,             // b has a hyphen where a has none
    kDiffAccentEnA = 0x0008,            // acute-group diacritic in a, lost in b
    kDiffAccentEnAMajuscule = 0x0010,   // the same, b's letter a capital
    kDiffAccentEnB = 0x0020,            // acute-group diacritic in b only
    kDiffTremaEnA = 0x0040,             // diaeresis in a, lost in b
    kDiffTremaEnAMajuscule = 0x0080,    // the same, b's letter a capital
    kDiffTremaEnB = 0x0100,             // diaeresis in b only
    kDiffCedilleEnA = 0x0200,           // cedilla in a, lost in b
    kDiffCedilleEnAMajuscule = 0x0400,  // the same, b's letter a capital
    kDiffCedilleEnB = 0x0800,           // cedilla in b only
    kDiffMajusculeEnA = 0x1000,         // a capital in a against lower case in b
    kDiffMajusculeEnB = 0x2000,         // a capital in b against lower case in a
};

// Bit set describing how a differs from b (the kDiff... bits), 0 when they are
// equal up to the kind of apostrophes, kDiffAutre alone when they differ in
// another way. The counts (each optional) are set to the hyphens, diaeresis
// and cedilla letters of a that the walk went through.
// (Named ComparaisonLettres elsewhere.)
int32_t DecritDifferences(const char* a, int32_t longueurA, const char* b, int32_t longueurB, int32_t* nbTirets,
                          int32_t* nbTremas, int32_t* nbCedilles);

// Bit set of the dash, space and apostrophe differences between a and b:
// 0x01 a dash of a against a space of b; 0x02 a space of a against a dash of
// b; 0x04 a space of a only; 0x08 a space of b only; 0x10 a dash of a only;
// 0x20 a dash of b only; 0x40 an apostrophe of b only; 0x80 another
// difference (also when the two are not consumed together).
int32_t CompareTiretsEtBlancs(const char* a, int32_t longueurA, const char* b, int32_t longueurB);

// Walks the common length of both from the end: a differing pair with the
// same folded form sets `accent`; a differing pair equal once lowered also
// sets `casse` and stops the walk. Both flags start false.
void DonneDifferencesCasseAccent(const char* a, int32_t longueurA, const char* b, int32_t longueurB, bool& casse,
                                 bool& accent);

// ---------------------------------------------------------------------------
// Collation

// Order of word lists, ignoring accents, case, ligatures (œ against oe) and
// the ignorable bytes: -1, 0 or +1. `ignorables` is a NUL-terminated set of
// bytes, the four bytes - ' . ´ when null. With `sautGuillemets` the
// guillemets « » are skipped as well. Folded bytes compare as signed 8-bit
// values, so the bytes 0x80-0xFF sort before ASCII.
int CompareCollation(const char* a, int32_t longueurA, const char* b, int32_t longueurB,
                     const char* ignorables = nullptr, bool sautGuillemets = false);
// CompareCollation of the bytes of two standard strings.
int CompareCollationStd(const std::string& a, const std::string& b, const char* ignorables = nullptr,
                        bool sautGuillemets = false);
// CompareCollation of the Mac Roman forms of two strings. It fills the C-string
// caches of both, so neither may be used by another thread meanwhile.
int CompareCollationUni(const UniChaine& a, const UniChaine& b, const char* ignorables = nullptr,
                        bool sautGuillemets = false);
// CompareCollation gives -1 or 0.
bool EstInferieurOuEgal(const char* a, int32_t longueurA, const char* b, int32_t longueurB,
                        const char* ignorables = nullptr, bool sautGuillemets = false);
