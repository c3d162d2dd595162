/*
 * Classifies, folds and compares Mac Roman characters, and builds scans and small text edits on
 * top of that. Case, class and folded form come from the constant table kTableCarsMacRoman, while
 * the separator tests use fixed switches and do not follow the table's classes. The scans that
 * take a counted text first settle its length through LongueurEffective. No state is kept between
 * calls, and the functions that edit or copy text write straight into the caller's buffer without
 * knowing its capacity.
 */
#include "base/bytes/TableCarsMacRoman.h"

#include <cstring>

#include "base/text/UniCaractere.h"

namespace {

// Bytes above 0x7F are negative where char is signed; the conversion makes them valid table
// indexes and lets them match case labels such as 0xCF.
inline unsigned char Octet(char c)
{
    return static_cast<unsigned char>(c);
}

// Lower-casing through the table: classes above 1 take their other case
// (capitals become lower case, blanks and controls a space).
inline unsigned char Abaisse(unsigned char c)
{
    const InfoCarMacRoman& e = kTableCarsMacRoman[c];
    return e.classe > kClasseMinVoyelle ? e.autreCasse : c;
}

// Lowers a capital (class 3 or 4) and leaves every other byte as it is.
inline unsigned char AbaisseMajuscule(unsigned char c)
{
    const InfoCarMacRoman& e = kTableCarsMacRoman[c];
    return (e.classe == kClasseMajConsonne || e.classe == kClasseMajVoyelle) ? e.autreCasse : c;
}

inline bool EstMajusculeOctet(unsigned char c)
{
    const unsigned char k = kTableCarsMacRoman[c].classe;
    return k == kClasseMajConsonne || k == kClasseMajVoyelle;
}

inline unsigned char SansLigature(unsigned char c)
{
    switch (c) {
        case 0xCF: return 'o';  // œ
        case 0xBE: return 'a';  // æ
        case 0xCE: return 'O';  // Œ
        case 0xAE: return 'A';  // Æ
        default: return c;
    }
}

}  // namespace

int32_t LongueurEffective(const char* texte, int32_t longueur)
{
    // Null is tested before the length, so a null text given with a positive length still counts
    // as empty and the scans do not read it.
    if (texte == nullptr) return 0;
    if (longueur < 0) return static_cast<int32_t>(std::strlen(texte));
    return longueur;
}

char DonneMinusculeEtCasse(char c, int* casse)
{
    const InfoCarMacRoman& e = InfoCar(c);
    int type = 0;
    char resultat = c;
    if (e.classe == kClasseMinConsonne || e.classe == kClasseMinVoyelle) {
        type = 2;
    } else if (e.classe == kClasseMajConsonne || e.classe == kClasseMajVoyelle) {
        type = 1;
        // For a capital, autreCasse is the lower case: 'É' (0x83) gives 0x8E. For a small letter
        // it would be the capital, hence no change in the branch above.
        resultat = static_cast<char>(e.autreCasse);
    }
    if (casse) *casse = type;
    return resultat;
}

char16_t DonneMinusculeEtCasseUni(char16_t c, int* casse)
{
    int type = 0;
    char16_t resultat = c;
    if (UniCaractere::EstMinuscule(c)) {
        type = 2;
    } else if (UniCaractere::EstMajuscule(c)) {
        type = 1;
        resultat = static_cast<char16_t>(UniCaractere::Minuscule(c));
    }
    if (casse) *casse = type;
    return resultat;
}

int ComparePlies(char a, char b)
{
    // As signed values the folded ligatures (0xBE, 0xCF) rank below the ASCII letters. The sign of
    // the result is the reverse of strcmp: 'a' against 'b' gives 1.
    const auto pa = static_cast<signed char>(InfoCar(a).plie);
    const auto pb = static_cast<signed char>(InfoCar(b).plie);
    if (pa == pb) return 0;
    return pa < pb ? 1 : -1;
}

bool EgalCars(char a, char b, bool respecteCasse)
{
    if (respecteCasse) return a == b;
    // Accents still count: 'É' equals 'é' but 'é' differs from 'e'. A tab equals a space.
    return Abaisse(Octet(a)) == Abaisse(Octet(b));
}

bool EstLigatureMacRoman(char c)
{
    const unsigned char u = Octet(c);
    return u == 0xCF || u == 0xBE || u == 0xCE || u == 0xAE;
}

bool EgalPliesOuLigature(const char* a, const char* b)
{
    const unsigned char pa = InfoCar(*a).plie;
    const unsigned char pb = InfoCar(*b).plie;
    if (pa == pb) return true;
    // A folded œ (0xCF) therefore matches 'o' but not 'e'.
    return SansLigature(pa) == SansLigature(pb);
}

bool EstFamilleA(char c)
{
    const unsigned char u = AbaisseMajuscule(Octet(c));
    // Once lowered, á à â ä ã å fill 0x87 to 0x8C without a gap, so one range test covers them; æ
    // (0xBE) falls outside.
    return u == 'a' || (u >= 0x87 && u <= 0x8C);
}

bool EstFamilleE(char c)
{
    const unsigned char u = AbaisseMajuscule(Octet(c));
    return u == 'e' || (u >= 0x8E && u <= 0x91);
}

bool EstVoyelleSimple(char c)
{
    const unsigned char u = Octet(c);
    if (u == 0xCF || u == 0xBE) return true;  // œ, æ
    if (u >= 0x80) return false;              // accented vowels and capital ligatures are not simple
    const unsigned char m = (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
    return m == 'a' || m == 'e' || m == 'i' || m == 'o' || m == 'u' || m == 'y';
}

bool EstVoyelleSimpleSansY(char c)
{
    const unsigned char u = Octet(c);
    return EstVoyelleSimple(c) && u != 'y' && u != 'Y';
}

bool EstConsonneElidable(char c)
{
    switch (Octet(c)) {
        case 'c':
        case 'd':
        case 'j':
        case 'l':
        case 'm':
        case 'n':
        case 's':
        case 't':
        case 'C':
        case 'D':
        case 'J':
        case 'L':
        case 'M':
        case 'N':
        case 'S':
        case 'T': return true;
        default: return false;
    }
}

bool EstSeparateurMacRoman(char c)
{
    switch (Octet(c)) {
        case '\t':
        case ' ':
        case '!':
        case '"':
        case '(':
        case ')':
        case ',':
        case '.':
        case ':':
        case ';':
        case '?':
        case '[':
        case ']':
        case '{':
        case '}':
        case 0xC7:
        case 0xC8:
        case 0xC9:  // « » …
        case 0xD2:
        case 0xD3:  // “ ”
        case 0xE2:
        case 0xE3:  // ‚ „
        case 0xCA:  // non-breaking space
        case 0x05: return true;
        default: return false;
    }
}

bool EstCarDeMot(char c)
{
    const unsigned char u = Octet(c);
    if (EstSeparateurMacRoman(c)) return false;
    // The codes 0x0A to 0x0E and 0x11 are not in EstSeparateurMacRoman and have to be excluded
    // here; a hyphen or an apostrophe passes as part of a word.
    return !((u >= 0x0A && u <= 0x0E) || u == 0x11);
}

bool EstSeparateurUni(char16_t c)
{
    switch (c) {
        case u'\t':
        case u' ':
        case u'!':
        case u'"':
        case u'(':
        case u')':
        case u',':
        case u'.':
        case u':':
        case u';':
        case u'?':
        case u'[':
        case u']':
        case u'{':
        case u'}':
        case 0x00AB:
        case 0x00BB:
        case 0x201A:
        case 0x201C:
        case 0x201D:
        case 0x201E:
        case 0x2026:
        case 0x00A0: return true;
        default: return false;
    }
}

// A code added to EstSeparateurUni widens this set too, and with it the answers of
// ReferenceAvantEstSeparateur and ReferenceApresEstSeparateur.
bool EstSeparateurUniEtendu(char16_t c)
{
    if (EstSeparateurUni(c)) return true;
    switch (c) {
        case u'\n':
        case u'\r':
        case u'&':
        case u'\'':
        case u'+':
        case u'-':
        case u'/':
        case u'<':
        case u'=':
        case u'>':
        case u'`':
        case 0x00B4:
        case 0x2013:
        case 0x2014:
        case 0x2018:
        case 0x2019:
        case 0x00B5: return true;
        default: return false;
    }
}

// ---------------------------------------------------------------------------
// Scans

int32_t LongueurMajusculesInitiales(const char* debut, const char* fin)
{
    int32_t n = 0;
    if (debut == nullptr) return 0;
    for (const char* p = debut; p < fin && EstMajusculeOctet(Octet(*p)); ++p) ++n;
    return n;
}

int32_t LongueurChiffresInitiaux(const char* debut, const char* fin)
{
    int32_t n = 0;
    if (debut == nullptr) return 0;
    for (const char* p = debut; p < fin && *p >= '0' && *p <= '9'; ++p) ++n;
    return n;
}

int32_t CompteMajuscules(const char* texte, int32_t longueur)
{
    const int32_t n = LongueurEffective(texte, longueur);
    int32_t compte = 0;
    for (int32_t i = 0; i < n; ++i)
        if (EstMajusculeOctet(Octet(texte[i]))) ++compte;
    return compte;
}

// Characters that are neither letters nor digits are ignored: "A-4" passes, while "A4B" fails at
// the B and "4A" at the A.
bool EstLettresPuisChiffres(const char* texte, int32_t longueur)
{
    const int32_t n = LongueurEffective(texte, longueur);
    bool lettre = false, chiffre = false;
    for (int32_t i = 0; i < n; ++i) {
        const unsigned char k = ClasseCar(texte[i]);
        // The letter classes are numbered 0 to 4, so one comparison covers them; renumbering the
        // classes would break it.
        if (k <= kClasseMajVoyelle) {
            if (chiffre) return false;
            lettre = true;
        } else if (k == kClasseChiffre) {
            chiffre = true;
        }
    }
    return lettre && chiffre;
}

bool FinitParConsonne(const char* texte, int32_t longueur)
{
    const int32_t n = LongueurEffective(texte, longueur);
    if (n < 1) return false;
    // The test above makes n - 1 a valid index. The table classes y as a vowel, and Ç and Ñ as
    // consonants.
    const unsigned char k = ClasseCar(texte[n - 1]);
    return k == kClasseMinConsonne || k == kClasseMajConsonne;
}

bool ContientUneLettre(const char* texte, int32_t longueur)
{
    const int32_t n = LongueurEffective(texte, longueur);
    for (int32_t i = 0; i < n; ++i)
        if (ClasseCar(texte[i]) <= kClasseMajVoyelle) return true;
    return false;
}

bool EstUnSeulMot(const char* texte)
{
    if (texte == nullptr) return true;
    bool visibleVu = false, blancApres = false;
    for (const char* p = texte; *p; ++p) {
        // Above 13 come blanks (14) and controls (15). Those before the first visible character
        // are ignored, and those after the last have nothing to separate: " mot " passes, "un mot"
        // fails at the m.
        if (ClasseCar(*p) > 13) {
            if (visibleVu) blancApres = true;
        } else {
            if (blancApres) return false;
            visibleVu = true;
        }
    }
    return true;
}

bool EgalAuxBlancsPres(const char* a, int32_t longueurA, const char* b, int32_t longueurB)
{
    const int32_t na = LongueurEffective(a, longueurA);
    const int32_t nb = LongueurEffective(b, longueurB);
    if (na != nb) return false;
    for (int32_t i = 0; i < na; ++i) {
        if (a[i] == b[i]) continue;
        // A tab matches a space, but two controls of class 15 must be the same byte.
        if (ClasseCar(a[i]) == kClasseBlanc && ClasseCar(b[i]) == kClasseBlanc) continue;
        return false;
    }
    return true;
}

int32_t GardeChiffres(const char* texte, int32_t longueur, char* destination)
{
    const int32_t n = LongueurEffective(texte, longueur);
    int32_t j = 0;
    for (int32_t i = 0; i < n; ++i)
        if (ClasseCar(texte[i]) == kClasseChiffre) destination[j++] = texte[i];
    // The destination needs one byte more than the number of digits; a null text leaves an empty
    // string.
    destination[j] = '\0';
    return j;
}

void RemplaceBlancs(char* texte, char octet)
{
    if (texte == nullptr) return;
    // Even when octet is NUL the scan goes on, since the loop next tests the byte after the one
    // replaced.
    for (char* p = texte; *p; ++p)
        if (ClasseCar(*p) == kClasseBlanc) *p = octet;
}

int32_t CondenseBlancs(char* destination, const char* source)
{
    int32_t j = 0;
    if (source != nullptr) {
        bool dansBlancs = false;
        for (const char* p = source; *p; ++p) {
            if (ClasseCar(*p) == kClasseBlanc) {
                dansBlancs = true;
                continue;
            }
            // The space is written when the next non-blank arrives, which drops a final run but
            // keeps a leading one as a single space: "  a  b " gives " a b", length 4.
            if (dansBlancs) destination[j++] = ' ';
            dansBlancs = false;
            destination[j++] = *p;
        }
    }
    destination[j] = '\0';
    return j;
}

void EnlevePonctuation(char* texte, int32_t& longueur)
{
    const int32_t n = LongueurEffective(texte, longueur);
    if (texte == nullptr) {
        longueur = 0;
        return;
    }
    int32_t j = 0;
    for (int32_t i = 0; i < n; ++i) {
        char c = texte[i];
        // Must come before the class lookup: '-' is a symbol (12) and would be removed, joining
        // the two words.
        if (c == '-') c = ' ';
        const unsigned char k = ClasseCar(c);
        // Classes 0 to 6 and 14 stay. "l'eau-de-vie." becomes "leau de vie", and the length goes
        // from 13 to 11.
        if (k > kClasseChiffre && k != kClasseBlanc) continue;
        // j does not pass i, so writing in place does not overwrite a byte still to be read.
        texte[j++] = c;
    }
    texte[j] = '\0';
    longueur = j;
}
