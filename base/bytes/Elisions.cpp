/*
 * Examines the beginning of words: elidable letters, the look of a proper name, the extent of a
 * run of initials, and membership in a set of particular forms. Character kinds come from the Mac
 * Roman class table through small local helpers. The scan of initials first requires the
 * proper-name test to pass, then uses the same particle rule to relax its count of capitals. No
 * state is kept between calls.
 */
#include "base/bytes/Elisions.h"

#include <initializer_list>
#include <utility>

#include "base/bytes/ComparaisonsPliees.h"
#include "base/bytes/TableCarsMacRoman.h"

namespace {

inline unsigned char Octet(char c)
{
    return static_cast<unsigned char>(c);
}

// A byte lowered through the table.
inline unsigned char Bas(char c)
{
    const InfoCarMacRoman& e = InfoCar(c);
    return e.classe > kClasseMinVoyelle ? e.autreCasse : Octet(c);
}

inline bool EstMajuscule(char c)
{
    const unsigned char k = ClasseCar(c);
    return k == kClasseMajConsonne || k == kClasseMajVoyelle;
}

inline bool EstVoyelle(char c)
{
    const unsigned char k = ClasseCar(c);
    return k == kClasseMinVoyelle || k == kClasseMajVoyelle;
}

inline bool EstLettre(char c)
{
    return ClasseCar(c) <= kClasseMajVoyelle;
}
inline bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

// ' ` ´ ‘ ’
inline bool EstApostrophe(char c)
{
    const unsigned char u = Octet(c);
    return u == '\'' || u == '`' || u == 0xAB || u == 0xD4 || u == 0xD5;
}

// "al-X" or "o'X" with X a capital, for a word longer than 3 bytes.
bool CommenceParParticule(const char* mot, int32_t longueur)
{
    // Checked first so that mot[3] can be read; it also refuses a bare three-byte "O'B".
    if (longueur <= 3) return false;
    if (Bas(mot[0]) == 'a' && Bas(mot[1]) == 'l' && mot[2] == '-' && EstMajuscule(mot[3])) return true;
    return Bas(mot[0]) == 'o' && EstApostrophe(mot[1]) && EstMajuscule(mot[2]);
}

// True when the lowered bytes of the word at the given positions (1-based)
// equal the given letters.
bool Lettres(const char* mot, std::initializer_list<std::pair<int, char>> attendues)
{
    // No bound is checked here, so callers test the length before naming a position. Both sides
    // are compared as unsigned bytes, otherwise '\x89' would never match where char is signed.
    for (const auto& [position, lettre] : attendues)
        if (Bas(mot[position - 1]) != Octet(lettre)) return false;
    return true;
}

}  // namespace

bool LongueurElision(const char* mot, int32_t /*inutilise*/, int32_t& longueur)
{
    if (mot == nullptr || mot[0] == '\0') return false;
    if (EstConsonneElidable(mot[0])) {
        longueur = 1;
        return true;
    }
    // Only lower-case "qu" matches. mot[1] can be read because mot[0] is not the NUL; when nothing
    // matches, longueur keeps its former value.
    if (mot[0] == 'q' && mot[1] == 'u') {
        longueur = 2;
        return true;
    }
    return false;
}

bool EstElisionDeLongueur(const char* mot, int32_t longueur)
{
    if (mot == nullptr) return false;
    if (longueur == 1) return EstConsonneElidable(mot[0]);
    if (longueur == 2) return mot[0] == 'q' && mot[1] == 'u';
    return false;
}

int32_t DonneTypePronom(const char* mot, int32_t longueur)
{
    if (mot == nullptr) return 1;
    if (longueur == 3 && (mot[0] == 'm' || mot[0] == 't') && mot[1] == 'o' && mot[2] == 'i') return 2;
    if (longueur == 1) return mot[0] == 'y' ? 0 : 1;
    return 1;
}

bool CommenceCommeNomPropre(const char* mot, int32_t longueur)
{
    if (mot == nullptr || longueur < 1) return false;
    if (EstMajuscule(mot[0])) return true;
    // A lower-case i or e before a capital needs at least three bytes: "iXa" passes, "iX" does
    // not.
    if ((mot[0] == 'i' || mot[0] == 'e') && longueur > 2 && EstMajuscule(mot[1])) return true;
    return CommenceParParticule(mot, longueur);
}

// Returns the length of the initials, or 0. In "J.-P. Dupont" the scan stops at the space after 5
// bytes, with 2 capitals and 3 separators. Dropping the final period leaves 4 bytes, and since
// text follows the token, the period is given back: 5.
int32_t LongueurInitiales(const char* debut, const char* fin)
{
    if (debut == nullptr || debut >= fin) return 0;
    const auto longueur = static_cast<int32_t>(fin - debut);
    if (!CommenceCommeNomPropre(debut, longueur)) return 0;
    int32_t majuscules = 0, separateurs = 0;
    const char* p = debut;
    for (; p < fin; ++p) {
        const char c = *p;
        if (EstMajuscule(c)) {
            ++majuscules;
        } else if (EstLettre(c) || EstChiffre(c)) {
        } else if (c == '.') {
            // A second period in a row ends the token, so at most one period is left at its end to
            // be dropped.
            if (p > debut && p[-1] == '.') break;
            ++separateurs;
        } else if (EstTiretMacRoman(c)) {
            ++separateurs;
        } else if (EstApostrophe(c)) {
            // Only an apostrophe right after a leading o counts as a separator, as in "O'Neill";
            // others are passed over uncounted, so "L'Oréal" gives 0.
            if (p == debut + 1 && Bas(debut[0]) == 'o') ++separateurs;
        } else {
            break;
        }
    }
    // A single capital is enough only after a particle: "al-Xyz" has one and still goes on.
    if (majuscules <= 1 && !CommenceParParticule(debut, longueur)) return 0;
    const char* finJeton = p;
    const char* e = finJeton;
    int32_t enleves = 0;
    while (e > debut && e[-1] == '.') {
        --e;
        ++enleves;
    }
    if (e == debut || !(EstLettre(e[-1]) || EstChiffre(e[-1]))) return 0;
    // The final period does not count as a separator: "USA." has 1 - 1 = 0 left and is refused,
    // whereas "U.S.A." keeps 2.
    if (separateurs - enleves < 1) return 0;
    auto resultat = static_cast<int32_t>(e - debut);
    const auto garde = resultat;
    // One of the dropped periods is given back when it ends the initials; never
    // a period that the token does not have.
    if (enleves > 0 && ((enleves == 1 && finJeton < fin) || (garde >= 2 && e[-2] == '.') ||
                        (garde >= 3 && e[-3] == '.' && e[-2] == '-')))
        ++resultat;
    return resultat;
}

bool EstFormeSpeciale(const char* mot, int32_t longueur, const char* /*reste*/, int32_t /*longueurReste*/,
                      int32_t& longueurCoupure)
{
    // Set to 0 on every path, whatever the result.
    longueurCoupure = 0;
    if (mot == nullptr || longueur <= 0) return false;
    const unsigned char premier = Bas(mot[0]);
    if (longueur == 1) return premier == 'y';
    const auto vouHache = [](char c) { return EstVoyelle(c) || c == 'h' || c == 'H'; };
    switch (premier) {
        case 'c':
        case 'd':
        case 'j':
        case 'l':
        case 'm':
        case 'n':
        case 's':
        // The letter must be followed by a vowel or h; mot[1] is within the word because one-byte
        // words have already returned.
        case 't': return vouHache(mot[1]);
        // Excluding length 2 refuses "qu" alone and keeps mot[2] within the word.
        case 'q': return longueur != 2 && Bas(mot[1]) == 'u' && vouHache(mot[2]);
        case 0x8D:  // ç
            return longueur == 2 && Bas(mot[1]) == 'a';
        case 'a':
            if (longueur == 2 && Lettres(mot, {{2, 'u'}})) return true;
            if (longueur == 3 && Lettres(mot, {{2, 'u'}, {3, 'x'}})) return true;
            if (longueur >= 4 && Lettres(mot, {{2, 'u'}, {3, 'x'}, {4, 'd'}})) return true;
            if (longueur == 3 && Lettres(mot, {{2, 'u'}, {3, 's'}})) return true;
            if (longueur >= 5 && Lettres(mot, {{2, 'u'}, {3, 'd'}, {4, 'i'}, {5, 't'}})) return true;
            // Positions left out of a list accept any byte, and a minimum length makes the test a
            // prefix test: "attrait" and "attraits" both match here.
            if (longueur >= 7 && Lettres(mot, {{2, 't'}, {4, 'r'}, {6, 'i'}, {7, 't'}})) return true;
            if (longueur >= 6 && Lettres(mot, {{2, 'v'}, {4, 'n'}, {6, 'r'}})) return true;
            return false;
        case 'e': return longueur == 7 && Lettres(mot, {{2, 'n'}, {3, 'v'}, {4, 'i'}, {5, 'e'}, {6, 'n'}, {7, 't'}});
        case 'g': return longueur == 5 && Lettres(mot, {{2, 'r'}, {3, '\x89'}, {4, 'c'}, {5, 'e'}});  // grâce
        case 'p':
            if (longueur >= 5 && Lettres(mot, {{2, 'a'}, {3, 'r'}, {4, 'c'}, {5, 'e'}})) return true;
            if (longueur >= 6 && Lettres(mot, {{2, 'l'}, {3, 'u'}, {4, 't'}, {6, 't'}})) return true;
            if (longueur >= 8 && Lettres(mot, {{4, 'r'}, {5, 'q'}})) return true;
            return false;
        default: return false;
    }
}
