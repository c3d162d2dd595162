#pragma once
// Recognisers of the tokens of Mac Roman text that are not words: numbers with
// group and decimal separators, ordinals, Roman numerals, fractions, ranges,
// time units, web and mail addresses, codes and acronyms.
//
// Each recogniser reads a range of bytes [debut, fin) or a counted text (a
// negative length meaning up to the NUL, a null pointer an empty text) and
// answers the number of bytes it recognises, 0 for none, or a truth value.
// They keep no state and may run on any number of threads at once.

#include <cstdint>

// The value given by DonneValeurNumerique and DonneValeurHexa when the digits
// do not fit.
inline constexpr int64_t kDepassementNumerique = int64_t{1} << 62;

// ---------------------------------------------------------------------------
// Numbers

// Decimal value of the digits of the text (other bytes are skipped); a 19th
// digit gives kDepassementNumerique.
int64_t DonneValeurNumerique(const char* texte, int32_t longueur);
// Value of the hexadecimal digits of the text (other bytes are skipped); a 16th
// digit gives kDepassementNumerique.
int64_t DonneValeurHexa(const char* texte, int32_t longueur);
// An optional '-' then digits, from a NUL-terminated text. `longueurLue`
// (optional) receives the bytes read, 0 when no digit is found. A value past
// 18 digits is kDepassementNumerique (negated after a '-').
int64_t LisEntierSigne(const char* texte, int32_t* longueurLue = nullptr);
// Length of a number written with group separators ("12 345", "1.234.567"),
// or 0. `separateurGroupes` is '?' on entry when any separator is allowed and
// receives the one found; `separateurDecimal` receives '.' or ',' when such a
// byte, other than the group separator, follows the last group, else 0.
int32_t LisNombreAvecSeparateurs(const char* debut, const char* fin, char& separateurGroupes, char& separateurDecimal);
// Length of a run of three-digit blocks separated by spaces, with up to four
// more digits ("141 592 65"), or 0.
int32_t NombreGroupesEspaces(const char* debut, const char* fin);

// What AnalyseNombre finds in a token.
struct AnalyseDeNombre {
    bool groupe = false;                 // written with group separators
    char separateurGroupes = '?';        // the group separator (0: none)
    char separateurDecimal = ',';        // the decimal separator
    const char* debutLettres = nullptr;  // start of the trailing letters, if any
    bool aChiffre = false;               // the token holds a digit
    bool decimalesEspacees = false;      // decimals written in spaced blocks
};
// Analysis of a number inside a token.
AnalyseDeNombre AnalyseNombre(const char* texte, int32_t longueur);
// Length of digits separated by '-' or '.' ("01.02.2024", "12-34"), or 0.
int32_t LongueurNombreSepare(const char* debut, const char* fin);
// More than 3 bytes, '.' third from the end and two final digits.
bool FinitParDeuxDecimales(const char* texte, int32_t longueur);
// True when every block after the first ',' (or, if none, '.') is 000, the
// blocks being joined by that same separator to the end ("1,000,000").
bool EstMilliersRonds(const char* texte);
// Length of a fraction n/m with m >= n ("3/4"), or 0.
int32_t LongueurFraction(const char* debut, const char* fin);
// Length of a range of numbers n-m with n < m ("12-15"; the dash may be an en
// or em dash), or 0. Both values are written whenever the form is read.
int32_t LisIntervalleNombres(const char* debut, const char* fin, int32_t& premier, int32_t& second);
// Length of a range of years ("1990-1995", "90-95"), or 0; a null `fin` means
// up to the NUL.
int32_t LisIntervalleAnnees(const char* debut, const char* fin);

// ---------------------------------------------------------------------------
// Ordinals, numerals and units

// Length of a French ordinal suffix (e, ème, ièmes...), optionally after one
// space, or 0. `genre` receives the kind of the suffix (0 after a space) and
// `nombre` 2 for a plural suffix, else 1. The digit is not used.
int32_t LisSuffixeOrdinal(char chiffre, const char* debut, const char* fin, int32_t& genre, int32_t& nombre);
// Length of an English ordinal suffix (th, st, nd, rd) agreeing with the last
// digit, or 0. `genre` and `nombre` receive 1.
int32_t LisSuffixeOrdinalAnglais(char dernierChiffre, const char* debut, const char* fin, int32_t& genre,
                                 int32_t& nombre);
// Length of a Roman numeral over the lower-cased token [debut, fin), limited
// to the leading capitals of the token as written (`telQuel`, same length);
// `valeur` receives its value.
int32_t LisNombreRomain(const char* debut, const char* fin, const char* telQuel, int32_t& valeur);
// Length of a time unit word for the unit letter 'm', 'h' or 's' (minutes,
// min., h, sec...), or 0; `abrege` tells whether it is abbreviated.
int32_t LisUniteDeTemps(const char* debut, const char* fin, char unite, bool& abrege);

// ---------------------------------------------------------------------------
// Addresses, codes and abbreviations

// Length of a host or address token ("www.exemple.com", "//serveur/a"), or 0.
int32_t LongueurAdresse(const char* debut, const char* fin);
// Whether the range is a mail address.
bool EstAdresseCourriel(const char* debut, const char* fin);
// Whether the range is a web host and path.
bool EstCheminWeb(const char* debut, const char* fin);
// Whether the range is a URL (also a web host and path without a scheme,
// and a mail address after a scheme).
bool EstURL(const char* debut, const char* fin);
// Whether the range is an internet address with its scheme: more than 4
// bytes, a scheme of letters and ':', then either "//" and a host and path
// of letters, digits and / . # % & - = ? _ ~ with a '.' in the host, or an
// address part of those characters. "www.exemple.com" (no scheme) and
// "courriel@exemple.fr" are not.
bool EstAdresseInternet(const char* debut, const char* fin);
// Length of a code of capitals and digits ("123-ABCDE", "AB-1234"), or 0;
// with `strict` only three digits, a hyphen and capitals.
int32_t LongueurCodeAlphanumerique(const char* debut, const char* fin, bool strict);
// Any two-byte text, or letter '.' letter with an optional final '.'.
bool EstAbreviationCourte(const char* texte, int32_t longueur);
// An acronym: capitals ("ONU"), or capitals each followed by a period
// ("O.N.U."); more than one byte.
bool EstSigle(const char* texte);
