#pragma once
// The Mac Roman character table of the engine and the character-level queries
// and class-based scans built on it.
//
// Every 8-bit test (letter, capital, vowel, digit, blank), case change and
// accent-blind comparison of the engine reads this one table of 256 records,
// indexed by the byte as an unsigned value. The table is built at compile time
// from the Mac OS Roman character set and the rules below, so it is constant
// data from the very start of the program and is shared by every thread
// without locking.

#include <array>
#include <cstdint>

// One record of the table: five unsigned bytes.
struct InfoCarMacRoman {
    // For a letter, the same letter in the other case; for another visible
    // character the character itself; for blanks and controls the space.
    unsigned char autreCasse;
    // Character class, one of the kClasse... codes.
    unsigned char classe;
    // Folded form: for a letter its lower-case base letter without diacritic,
    // otherwise the character itself (blanks and controls: the space).
    unsigned char plie;
    // Bracket role: 1 opening, 2 closing, 3 neutral quote, 0 none.
    unsigned char role;
    // Diacritic of a letter: 1 acute, grave, circumflex or ring; 2 diaeresis;
    // 3 cedilla; 4 tilde; 0 none.
    unsigned char diacritique;
};

// Character classes. Their numeric order is meaningful: a letter has a class of
// 4 or less, a word character a class below 7, a visible character a class of
// 13 or less.
enum : unsigned char {
    kClasseMinConsonne = 0,
    kClasseMinVoyelle = 1,
    kClasseMajConsonne = 3,
    kClasseMajVoyelle = 4,
    kClasseChiffre = 6,
    kClassePonctuation = 8,
    kClasseFinPhrase = 9,
    kClasseSymbole = 12,
    kClasseBlanc = 14,
    kClasseControle = 15,
};

// Bracket roles.
enum : unsigned char {
    kRoleAucun = 0,
    kRoleOuvrant = 1,
    kRoleFermant = 2,
    kRoleNeutre = 3,
};

// Diacritics.
enum : unsigned char {
    kDiacritiqueAucun = 0,
    kDiacritiqueAigu = 1,  // acute, grave, circumflex or ring
    kDiacritiqueTrema = 2,
    kDiacritiqueCedille = 3,
    kDiacritiqueTilde = 4,
};

namespace detail_mac_roman {

struct PaireAccentuee {
    unsigned char majuscule;
    unsigned char minuscule;
    unsigned char base;  // folded form
    unsigned char diacritique;
};

// The letters of the upper half, in upper/lower pairs, with their folded form.
inline constexpr PaireAccentuee kPaires[] = {
    {0x80, 0x8A, 'a', kDiacritiqueTrema},    // Ä ä
    {0x81, 0x8C, 'a', kDiacritiqueAigu},     // Å å
    {0x82, 0x8D, 'c', kDiacritiqueCedille},  // Ç ç
    {0x83, 0x8E, 'e', kDiacritiqueAigu},     // É é
    {0x84, 0x96, 'n', kDiacritiqueTilde},    // Ñ ñ
    {0x85, 0x9A, 'o', kDiacritiqueTrema},    // Ö ö
    {0x86, 0x9F, 'u', kDiacritiqueTrema},    // Ü ü
    {0xE7, 0x87, 'a', kDiacritiqueAigu},     // Á á
    {0xCB, 0x88, 'a', kDiacritiqueAigu},     // À à
    {0xE5, 0x89, 'a', kDiacritiqueAigu},     // Â â
    {0xCC, 0x8B, 'a', kDiacritiqueTilde},    // Ã ã
    {0xE6, 0x90, 'e', kDiacritiqueAigu},     // Ê ê
    {0xE8, 0x91, 'e', kDiacritiqueTrema},    // Ë ë
    {0xE9, 0x8F, 'e', kDiacritiqueAigu},     // È è
    {0xEA, 0x92, 'i', kDiacritiqueAigu},     // Í í
    {0xEB, 0x94, 'i', kDiacritiqueAigu},     // Î î
    {0xEC, 0x95, 'i', kDiacritiqueTrema},    // Ï ï
    {0xED, 0x93, 'i', kDiacritiqueAigu},     // Ì ì
    {0xEE, 0x97, 'o', kDiacritiqueAigu},     // Ó ó
    {0xEF, 0x99, 'o', kDiacritiqueAigu},     // Ô ô
    {0xCD, 0x9B, 'o', kDiacritiqueTilde},    // Õ õ
    {0xF1, 0x98, 'o', kDiacritiqueAigu},     // Ò ò
    {0xF2, 0x9C, 'u', kDiacritiqueAigu},     // Ú ú
    {0xF3, 0x9E, 'u', kDiacritiqueAigu},     // Û û
    {0xF4, 0x9D, 'u', kDiacritiqueAigu},     // Ù ù
    {0xD9, 0xD8, 'y', kDiacritiqueTrema},    // Ÿ ÿ
    {0xAE, 0xBE, 0xBE, kDiacritiqueAucun},   // Æ æ
    {0xCE, 0xCF, 0xCF, kDiacritiqueAucun},   // Œ œ
};

constexpr bool EstDans(const char* ensemble, unsigned char c)
{
    for (; *ensemble; ++ensemble)
        if (static_cast<unsigned char>(*ensemble) == c) return true;
    return false;
}

constexpr std::array<InfoCarMacRoman, 256> ConstruisTable()
{
    std::array<InfoCarMacRoman, 256> t{};
    for (int i = 0; i < 256; ++i) {
        const auto c = static_cast<unsigned char>(i);
        InfoCarMacRoman& e = t[i];
        e = {c, kClasseSymbole, c, kRoleAucun, kDiacritiqueAucun};
        if (c < 0x20 || c == 0x7F) {
            const bool blanc = c == 0x05 || (c >= 0x09 && c <= 0x0D) || c == 0x11;
            e = {0x20, blanc ? kClasseBlanc : kClasseControle, 0x20, kRoleAucun, kDiacritiqueAucun};
        } else if (c == 0x20 || c == 0xCA) {
            e = {0x20, kClasseBlanc, 0x20, kRoleAucun, kDiacritiqueAucun};
        } else if (c >= '0' && c <= '9') {
            e.classe = kClasseChiffre;
        } else if (c >= 'a' && c <= 'z') {
            e.classe = EstDans("aeiouy", c) ? kClasseMinVoyelle : kClasseMinConsonne;
            e.autreCasse = static_cast<unsigned char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            e.classe = EstDans("AEIOUY", c) ? kClasseMajVoyelle : kClasseMajConsonne;
            e.autreCasse = static_cast<unsigned char>(c - 'A' + 'a');
            e.plie = e.autreCasse;
        } else if (EstDans("\"'(),:{}", c) || (c >= 0xD0 && c <= 0xD5)) {
            e.classe = kClassePonctuation;
        } else if (EstDans("!.;?", c) || c == 0xC9) {
            e.classe = kClasseFinPhrase;
        }
        // Bracket roles.
        if (EstDans("([{", c) || c == 0xC7 || c == 0xD2 || c == 0xD4) e.role = kRoleOuvrant;
        if (EstDans(")]}", c) || c == 0xC8 || c == 0xD3 || c == 0xD5) e.role = kRoleFermant;
        if (c == '"' || c == '\'') e.role = kRoleNeutre;
    }
    for (const PaireAccentuee& p : kPaires) {
        const bool consonne = p.base == 'c' || p.base == 'n';
        t[p.majuscule] = {p.minuscule, consonne ? kClasseMajConsonne : kClasseMajVoyelle, p.base, kRoleAucun,
                          p.diacritique};
        t[p.minuscule] = {p.majuscule, consonne ? kClasseMinConsonne : kClasseMinVoyelle, p.base, kRoleAucun,
                          p.diacritique};
    }
    // ∏ and π are each other's other case, although they are symbols.
    t[0xB8].autreCasse = 0xB9;
    t[0xB8].plie = 0xB9;
    t[0xB9].autreCasse = 0xB8;
    return t;
}

}  // namespace detail_mac_roman

// The table, indexed by the unsigned byte value.
inline constexpr std::array<InfoCarMacRoman, 256> kTableCarsMacRoman = detail_mac_roman::ConstruisTable();

// The record of a byte (looked up as unsigned).
constexpr const InfoCarMacRoman& InfoCar(char c)
{
    return kTableCarsMacRoman[static_cast<unsigned char>(c)];
}
constexpr unsigned char ClasseCar(char c)
{
    return InfoCar(c).classe;
}

// ---------------------------------------------------------------------------
// Character queries

// Lower-case form of a byte. `casse` (optional) receives 2 for a lower-case
// letter, 1 for a capital and 0 for anything else.
char DonneMinusculeEtCasse(char c, int* casse = nullptr);
// The same contract for one UTF-16 unit, through the Unicode character classes
// (UniCaractere): 2 for a lower-case letter, 1 for a capital (whose lower case
// is returned), else 0.
char16_t DonneMinusculeEtCasseUni(char16_t c, int* casse = nullptr);
// 0 when the folded forms are equal; +1 when the folded form of a is below that
// of b and -1 when above, the folded bytes being compared as signed 8-bit values.
int ComparePlies(char a, char b);
// Equality; without `respecteCasse` capitals are compared as lower case and
// blanks and controls as spaces.
bool EgalCars(char a, char b, bool respecteCasse);
// True for œ, æ, Œ and Æ.
bool EstLigatureMacRoman(char c);
// True when the folded forms are equal, a ligature counting as its first
// letter when they are not.
bool EgalPliesOuLigature(const char* a, const char* b);
// a, á, à, â, ä, ã, å in either case.
bool EstFamilleA(char c);
// e, é, è, ê, ë in either case.
bool EstFamilleE(char c);
// a e i o u y in either case, œ and æ; accented vowels are not simple vowels.
bool EstVoyelleSimple(char c);
// The same without y.
bool EstVoyelleSimpleSansY(char c);
// c d j l m n s t in either case.
bool EstConsonneElidable(char c);
// Blanks and the punctuation that separates words.
bool EstSeparateurMacRoman(char c);
// Neither a separator nor a line or page break.
bool EstCarDeMot(char c);
// Word separators of UTF-16 text.
bool EstSeparateurUni(char16_t c);
// EstSeparateurUni, line ends, dashes, apostrophes and a few symbols.
bool EstSeparateurUniEtendu(char16_t c);

// ---------------------------------------------------------------------------
// Class-based scans. A counted text is a pointer and a length; unless said
// otherwise a negative length means that the text runs up to its NUL, and a
// null pointer is an empty text.

// Number of leading capitals of [debut, fin).
int32_t LongueurMajusculesInitiales(const char* debut, const char* fin);
// Number of leading ASCII digits of [debut, fin).
int32_t LongueurChiffresInitiaux(const char* debut, const char* fin);
// Number of capitals.
int32_t CompteMajuscules(const char* texte, int32_t longueur);
// At least one letter and one digit, and no letter after a digit.
bool EstLettresPuisChiffres(const char* texte, int32_t longueur);
// The last byte is a consonant (false for an empty text).
bool FinitParConsonne(const char* texte, int32_t longueur);
// Some byte is a letter.
bool ContientUneLettre(const char* texte, int32_t longueur);
// No run of blanks or controls lies between two visible characters.
bool EstUnSeulMot(const char* texte);
// Equal lengths, and each pair of bytes equal or both blanks.
bool EgalAuxBlancsPres(const char* a, int32_t longueurA, const char* b, int32_t longueurB);
// Copies only the digits to `destination` and ends it with NUL; returns the
// number of digits copied.
int32_t GardeChiffres(const char* texte, int32_t longueur, char* destination);
// Replaces every blank of the NUL-terminated text by `octet`, in place.
void RemplaceBlancs(char* texte, char octet);
// Copies `source` to `destination`, each run of blanks followed by a non-blank
// becoming one space and a final run being dropped; returns the length written
// (the destination is NUL-terminated and needs the room of the source).
int32_t CondenseBlancs(char* destination, const char* source);
// In place: '-' becomes a space, punctuation, symbols and controls are removed;
// `longueur` is updated and a NUL is written after the last byte kept (the
// buffer must hold longueur + 1 bytes when nothing is removed).
void EnlevePonctuation(char* texte, int32_t& longueur);

// Length of a counted text: a negative length means up to the NUL; a null
// pointer is an empty text.
int32_t LongueurEffective(const char* texte, int32_t longueur);
