#pragma once
// 8-bit texts written for the engine: a time, a duration or an angle in
// French (14 h 30 min), numbers with grouped digits, integers in a base, and
// lists of dictionary items with their separators, emphasis codes of the
// styled-text stream (0x0B and a code byte) and region labels.
//
// Every writer into a caller's buffer takes the buffer's capacity: the text
// is cut to fit and always NUL-terminated when the capacity is not 0.

#include <cstddef>
#include <cstdint>

// Kinds of FormateTemps.
enum : int {
    kTempsHeure = 3,   // values: hours, minutes, seconds, half of the day
    kTempsDuree = 4,   // values: minutes, seconds
    kTempsAngle = 10,  // values: degrees, minutes, seconds
};

// The text of a time, a duration or an angle (see the kinds); any other kind
// writes an empty text. For a time, `insecable` turns every space into the
// non-breaking space 0xCA. A negative value leaves its part out, except the
// seconds of a time: negative seconds write the minutes as a bare number.
void FormateTemps(char* destination, std::size_t capacite, int sorte, const std::int64_t* valeurs, bool insecable);

// A new text (delete[] by the caller): the integer part with its digits
// grouped by `separateurGroupes` (0: none), then the decimal separator and the
// decimal part (grouped from the left as well when `grouperDecimales` is set
// and the group separator is a blank), then the suffix. An empty integer part
// gives "0" with `zeroSiVide`. Null texts count as empty.
char* ComposeChaine(const char* entier, const char* decimales, char separateurGroupes, char separateurDecimal,
                    const char* suffixe, bool zeroSiVide, bool grouperDecimales);

// In place: the separator before each block of three digits counted from the
// right (1234567 -> 1 234 567). False, and the text unchanged, when the
// result would not fit in `capacite` bytes with its NUL.
bool GroupeChiffresDepuisFin(char* chiffres, std::size_t capacite, char separateur);
// In place: the separator after each block of three digits counted from the
// left when digits follow (1415926 -> 141 592 6). Same failure as above.
bool GroupeChiffresDepuisDebut(char* chiffres, std::size_t capacite, char separateur);

// The digits of a non-negative value in a base from 2 to 10 (0 gives "0").
// False, with an empty text, for a negative value, another base or a
// destination too small.
bool EntierVersTexte(std::int32_t valeur, char* destination, std::size_t capacite, int base);

// The value written with "%lld"; returns the destination.
char* EcrisEntier64(char* destination, std::size_t capacite, std::int64_t valeur);

// Kinds of FormateListe (any other kind: ", " and " ou ").
enum : int {
    kFormatListeGras = 2,        // \vGa\vg, \vGb\vg ou \vGc\vg
    kFormatListeGuillemets = 3,  // «a», «b» ou «c»
    kFormatListeNiveaux = 5,     // \v1A.\v1B.\v1C.
    kFormatListeCodes = 6,       // a\vb\vc
    kFormatListeItalique = 7,    // \vIa\vi, \vIb\vi ou \vIc\vi
};

// Writes the list of the `longueur` source bytes: items separated by '@'
// (two in a row stand for one '@' in the item) or by 0xD6 (before the last
// item); an item may begin with ';' and a region code (0xC4 [UK], 0xC6 [USA],
// 0xC3 [Canada]). On return `longueur` holds the bytes written; a text cut
// to fit never ends with a lone 0x0B. An empty
// source gives an empty text.
void FormateListe(int sorte, const char* source, char* destination, std::size_t capacite, std::int32_t& longueur);

// The offset of the first '@' of the source, else of its first 0xD6, else
// the default.
std::int32_t PositionSeparateurListe(const char* source, std::int32_t defaut);
