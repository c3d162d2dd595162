/*
 * Recognises numbers, ordinals, Roman numerals, time units, addresses, codes and acronyms by
 * scanning Mac Roman bytes from the left, without changing the text. The functions can be called
 * in any order, and they share the small character tests at the top, most of which rest on the
 * class table. AnalyseNombre combines several steps: it trims the token, then hands it to
 * LisNombreAvecSeparateurs and NombreGroupesEspaces. EstURL likewise passes what follows the
 * scheme to EstAdresseCourriel or EstCheminWeb. The tests judge form only, so a match does not
 * mean that an address exists.
 */
#include "base/bytes/Reconnaisseurs.h"

#include <cstring>

#include "base/bytes/ComparaisonsPliees.h"
#include "base/bytes/TableCarsMacRoman.h"

namespace {

inline unsigned char Octet(char c)
{
    return static_cast<unsigned char>(c);
}
inline bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}
inline bool EstLettre(char c)
{
    // Depends on the numbering of the classes: those up to and including kClasseMajVoyelle count
    // as letters, so a new class that is not a letter must be numbered above it.
    return ClasseCar(c) <= kClasseMajVoyelle;
}
inline bool EstMajuscule(char c)
{
    const unsigned char k = ClasseCar(c);
    return k == kClasseMajConsonne || k == kClasseMajVoyelle;
}
inline bool EstLettreSansAccent(char c)
{
    return EstLettre(c) && InfoCar(c).diacritique == 0;
}

// Length of the run of ASCII digits at p, within [p, fin).
inline int32_t Chiffres(const char* p, const char* fin)
{
    return LongueurChiffresInitiaux(p, fin);
}

// Decimal value of n ASCII digits (n <= 9).
inline int32_t ValeurDe(const char* p, int32_t n)
{
    int32_t v = 0;
    for (int32_t i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
    return v;
}

// True when [p, fin) starts with the NUL-terminated word.
inline bool CommencePar(const char* p, const char* fin, const char* mot)
{
    const size_t n = std::strlen(mot);
    // The length is compared first, so memcmp never reads past fin.
    return static_cast<size_t>(fin - p) >= n && std::memcmp(p, mot, n) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Numbers

int64_t DonneValeurNumerique(const char* texte, int32_t longueur)
{
    const int32_t n = LongueurEffective(texte, longueur);
    int64_t valeur = 0;
    int chiffres = 0;
    for (int32_t i = 0; i < n; ++i) {
        // Digits on both sides of a skipped byte join into one number: "1,234" gives 1234 and
        // "3.5" gives 35. A minus sign is skipped too, so the result is never negative.
        if (ClasseCar(texte[i]) != kClasseChiffre) continue;
        // Eighteen digits stay below 10^18, which is less than 2^62, so a real value can never be
        // mistaken for kDepassementNumerique.
        if (++chiffres > 18) return kDepassementNumerique;
        valeur = valeur * 10 + (texte[i] - '0');
    }
    return valeur;
}

int64_t DonneValeurHexa(const char* texte, int32_t longueur)
{
    const int32_t n = LongueurEffective(texte, longueur);
    int64_t valeur = 0;
    int chiffres = 0;
    for (int32_t i = 0; i < n; ++i) {
        const char c = texte[i];
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            continue;
        // Fifteen hexadecimal digits stay below 2^60, again under the overflow marker. Leading
        // zeros count towards the limit.
        if (++chiffres > 15) return kDepassementNumerique;
        valeur = valeur * 16 + v;
    }
    return valeur;
}

int64_t LisEntierSigne(const char* texte, int32_t* longueurLue)
{
    if (longueurLue) *longueurLue = 0;
    if (texte == nullptr) return 0;
    const char* p = texte;
    const bool negatif = *p == '-';
    if (negatif) ++p;
    const char* debutChiffres = p;
    int64_t valeur = 0;
    int chiffres = 0;
    for (; ClasseCar(*p) == kClasseChiffre; ++p) {
        // From the 19th digit on the value stays at the marker, but the loop goes on, so that
        // longueurLue still covers the whole run of digits.
        if (++chiffres > 18) valeur = kDepassementNumerique;
        if (valeur != kDepassementNumerique) valeur = valeur * 10 + (*p - '0');
    }
    // A lone "-" is not a number: the length stays at the 0 written on entry, which lets a caller
    // tell it from a real "0", whose length is 1.
    if (p == debutChiffres) return 0;
    if (longueurLue) *longueurLue = static_cast<int32_t>(p - texte);
    return negatif ? -valeur : valeur;
}

// Reads one to three leading digits, then blocks of a separator and three digits. With '?' on
// entry, "1.234.567,89" gives length 9, group separator '.' and decimal separator ','. When no
// block is found, both reference arguments keep the values they came with.
int32_t LisNombreAvecSeparateurs(const char* debut, const char* fin, char& separateurGroupes, char& separateurDecimal)
{
    if (debut == nullptr || debut >= fin || !EstChiffre(*debut) || *debut == '0') return 0;
    const int32_t tete = Chiffres(debut, fin);
    if (tete > 3) return 0;
    const char* p = debut + tete;
    char separateur = separateurGroupes;
    int blocs = 0;
    while (fin - p >= 4) {
        const char c = *p;
        const bool accepte =
            separateur == '?' ? (ClasseCar(c) == kClasseBlanc || c == '\'' || c == ',' || c == '.' || Octet(c) == 0xD5)
                              : c == separateur;
        if (!accepte || !EstChiffre(p[1]) || !EstChiffre(p[2]) || !EstChiffre(p[3])) break;
        // The first separator met becomes the only one accepted for the following blocks, so
        // "1.234,567" stops after "1.234" and the comma is reported as the decimal separator.
        separateur = c;
        p += 4;
        ++blocs;
    }
    if (blocs == 0) return 0;
    separateurGroupes = separateur;
    separateurDecimal = 0;
    if (p < fin && (*p == '.' || *p == ',') && *p != separateur) separateurDecimal = *p;
    return static_cast<int32_t>(p - debut);
}

int32_t NombreGroupesEspaces(const char* debut, const char* fin)
{
    if (debut == nullptr || debut >= fin) return 0;
    const char* p = debut;
    int32_t blocs = 0;
    // A block needs its closing space inside the range, so the last group of digits is left for
    // the count below.
    while (fin - p > 3 && EstChiffre(p[0]) && EstChiffre(p[1]) && EstChiffre(p[2]) && p[3] == ' ') {
        p += 4;
        ++blocs;
    }
    if (blocs == 0) return 0;
    const int32_t chiffres = Chiffres(p, fin);
    // The text stopped right after a space. That space is not counted, hence the minus one: "141
    // 592 " gives 7. A single block followed by a space is too little evidence and gives 0.
    if (chiffres == 0) return blocs == 1 ? 0 : 4 * blocs - 1;
    if (chiffres > 4) return 0;
    const char* q = p + chiffres;
    // One or two digits can only close the run. If a space and another digit follow, as in "141 59
    // 26", the spacing is not in blocks of three and the whole run is refused.
    if (chiffres <= 2 && fin - q >= 2 && q[0] == ' ' && EstChiffre(q[1])) return 0;
    return 4 * blocs + chiffres;
}

// Narrows the token to the part from its first digit to its trailing letters, then tries grouped
// form before plain decimal form. An empty text returns the defaults of AnalyseDeNombre, with '?'
// still in separateurGroupes; once a digit has been found, that field holds a real separator or 0.
AnalyseDeNombre AnalyseNombre(const char* texte, int32_t longueur)
{
    AnalyseDeNombre a;
    const int32_t n = LongueurEffective(texte, longueur);
    if (n == 0) return a;
    const char* debut = texte;
    const char* fin = texte + n;
    while (debut < fin && ClasseCar(*debut) != kClasseChiffre) ++debut;
    a.aChiffre = debut < fin;
    if (!a.aChiffre) {
        // Nothing is left to read as a grouped number and there is no
        // decimal separator: the group separator is none.
        a.separateurGroupes = 0;
        return a;
    }
    while (fin > debut && EstLettre(fin[-1])) --fin;
    // Set only when letters were removed, so a null debutLettres means that the token has no
    // letters at its end.
    if (fin < texte + n) a.debutLettres = fin;

    const char* apresDecimal = nullptr;
    char groupes = '?', decimal = 0;
    const int32_t lu = LisNombreAvecSeparateurs(debut, fin, groupes, decimal);
    if (lu > 0) {
        a.groupe = true;
        a.separateurGroupes = groupes;
        if (decimal == 0) {
            // Commas already serve as group separators here, so the decimal separator switches to
            // '.'. For other group separators the default ',' stands.
            if (groupes == ',') a.separateurDecimal = '.';
            return a;
        }
        a.separateurDecimal = decimal;
        apresDecimal = debut + lu + 1;
    } else {
        a.separateurGroupes = 0;
        // Without groups, the last '.' or ',' is taken as the decimal separator: "3.14" gives '.'.
        const char* dernier = nullptr;
        for (const char* p = debut; p < fin; ++p)
            if (*p == '.' || *p == ',') dernier = p;
        if (dernier == nullptr) return a;
        a.separateurDecimal = *dernier;
        apresDecimal = dernier + 1;
    }
    // In "0,141 592" the leading zero rules out grouping, so the comma is the decimal mark, the
    // digits after it form spaced blocks, and the space becomes the group separator. In "1.234,567
    // 891" the group separator already found, '.', is kept.
    if (NombreGroupesEspaces(apresDecimal, fin) > 0) {
        a.decimalesEspacees = true;
        if (lu == 0) a.separateurGroupes = ' ';
    }
    return a;
}

int32_t LongueurNombreSepare(const char* debut, const char* fin)
{
    if (debut == nullptr || debut >= fin || !EstChiffre(*debut)) return 0;
    const char* p = debut;
    int separateurs = 0;
    for (; p < fin; ++p) {
        if (EstChiffre(*p)) continue;
        if (*p != '-' && *p != '.') break;
        // Two separators in a row refuse the whole text. Reading p[-1] is in range because the
        // first byte is known to be a digit.
        if (!EstChiffre(p[-1])) return 0;
        ++separateurs;
    }
    if (p - debut <= 2) return 0;
    // One final period is treated as the end of a sentence and given back, along with its count. A
    // final hyphen is not forgiven and fails the next test.
    if (p[-1] == '.') {
        --p;
        --separateurs;
    }
    if (!EstChiffre(p[-1])) return 0;
    // A plain run of digits is accepted only with a leading zero: "0123" gives 4 and "2024" gives
    // 0.
    if (separateurs > 0 || *debut == '0') return static_cast<int32_t>(p - debut);
    return 0;
}

bool FinitParDeuxDecimales(const char* texte, int32_t longueur)
{
    const int32_t n = LongueurEffective(texte, longueur);
    return n > 3 && texte[n - 3] == '.' && EstChiffre(texte[n - 2]) && EstChiffre(texte[n - 1]);
}

bool EstMilliersRonds(const char* texte)
{
    if (texte == nullptr) return false;
    const char* p = std::strchr(texte, ',');
    if (p == nullptr) p = std::strchr(texte, '.');
    if (p == nullptr) return false;
    const char separateur = *p;
    while (*p == separateur) {
        // The tests stop at the first byte that is not '0', the NUL included, so a short last
        // block is never read past its end.
        if (p[1] != '0' || p[2] != '0' || p[3] != '0') return false;
        p += 4;
    }
    // Any other byte after the blocks fails the test: "1,000,000" passes, but "1,000.00" does not.
    return *p == '\0';
}

int32_t LongueurFraction(const char* debut, const char* fin)
{
    if (debut == nullptr || debut >= fin || *debut == '0') return 0;
    const int32_t n1 = Chiffres(debut, fin);
    if (n1 < 1 || n1 > 3) return 0;
    const char* p = debut + n1;
    if (p >= fin || *p != '/') return 0;
    ++p;
    if (p >= fin || *p == '0') return 0;
    const int32_t n2 = Chiffres(p, fin);
    if (n2 < 1 || n2 > 4) return 0;
    const char* q = p + n2;
    // A word character straight after the denominator means that the slash belongs to a longer
    // token, so nothing is recognised.
    if (q < fin && EstCarDeMot(*q)) return 0;
    // The numerator may equal the denominator but not exceed it: "3/4" gives 3 and "5/4" gives 0.
    // The digit limits above keep both values well within int32_t.
    if (ValeurDe(p, n2) < ValeurDe(debut, n1)) return 0;
    return static_cast<int32_t>(q - debut);
}

int32_t LisIntervalleNombres(const char* debut, const char* fin, int32_t& premier, int32_t& second)
{
    if (debut == nullptr || debut >= fin) return 0;
    const int32_t n1 = Chiffres(debut, fin);
    // A leading zero is refused except for the single digit 0, so "0-5" is a range and "05-9" is
    // not.
    if (n1 < 1 || n1 > 4 || (n1 > 1 && *debut == '0')) return 0;
    const char* p = debut + n1;
    if (p >= fin || !EstTiretMacRoman(*p)) return 0;
    ++p;
    if (p >= fin || *p == '0') return 0;
    const int32_t n2 = Chiffres(p, fin);
    if (n2 < 1 || n2 > 4) return 0;
    const char* q = p + n2;
    if (q < fin && EstCarDeMot(*q)) return 0;
    // Written before the order is checked: "15-12" returns 0 but still leaves 15 and 12 in the two
    // results. A caller must rely on the length, not on the values.
    premier = ValeurDe(debut, n1);
    second = ValeurDe(p, n2);
    return premier < second ? static_cast<int32_t>(q - debut) : 0;
}

int32_t LisIntervalleAnnees(const char* debut, const char* fin)
{
    if (debut == nullptr) return 0;
    if (fin == nullptr) fin = debut + std::strlen(debut);
    if (fin - debut < 4) return 0;
    const int32_t n1 = Chiffres(debut, fin);
    if (n1 != 2 && n1 != 4) return 0;
    const char* p = debut + n1;
    if (p >= fin || !EstTiretMacRoman(*p)) return 0;
    ++p;
    const int32_t n2 = Chiffres(p, fin);
    if (n2 != 2 && n2 != 4) return 0;
    // The values are compared as written, with no century added: "90-95" gives 5, while "1990-95"
    // gives 0 because 1990 is not below 95.
    if (ValeurDe(debut, n1) >= ValeurDe(p, n2)) return 0;
    return static_cast<int32_t>(p + n2 - debut);
}

// ---------------------------------------------------------------------------
// Ordinals, numerals and units

namespace {

// In the table below, the literals that start with \x93 are split before "eme" because a
// hexadecimal escape would otherwise take in the following 'e' as one more digit.
struct SuffixeOrdinal {
    const char* texte;  // Mac Roman bytes
    int32_t genre;
};

// è is 0x8F and ì is 0x93 in Mac Roman.
constexpr SuffixeOrdinal kSuffixesOrdinaux[] = {
    {"e", 1},
    {"es", 1},
    {"\x8F", 0},
    {"\x8Fs", 0},
    {"i\x8Fme", 0},
    {"i\x8Fmes", 0},
    {"ieme", 0},
    {"iemes", 0},
    {"\x93"
     "eme",
     0},
    {"\x93"
     "emes",
     0},
    {"eme", 0},
    {"emes", 0},
    {"\x8Fme", 2},
    {"\x8Fmes", 2},
    {"me", 0},
    {"mes", 0},
};

}  // namespace

int32_t LisSuffixeOrdinal(char /*chiffre*/, const char* debut, const char* fin, int32_t& genre, int32_t& nombre)
{
    // Set before any return, so both results hold 1 even when no suffix is found.
    genre = 1;
    nombre = 1;
    if (debut == nullptr || debut >= fin) return 0;
    const char* p = debut;
    const bool espace = *p == ' ';
    if (espace) ++p;
    if (p >= fin) return 0;
    const unsigned char c = Octet(*p);
    if (c != 'e' && c != 0x8F && c != 'i' && c != 'm' && c != 0x93) return 0;
    const char* q = p;
    while (q < fin && EstLettre(*q)) ++q;
    const auto n = q - p;
    // The longest suffixes of the table have five bytes. This limit must grow if a longer one is
    // added.
    if (n > 5) return 0;
    if (q < fin && EstChiffre(*q)) return 0;
    for (const SuffixeOrdinal& s : kSuffixesOrdinaux) {
        // The whole run of letters must equal an entry, so the order of the table does not matter
        // and "emet" is not read as "eme" and a rest.
        if (static_cast<size_t>(n) != std::strlen(s.texte) || std::memcmp(p, s.texte, n) != 0) continue;
        genre = espace ? 0 : s.genre;
        nombre = p[n - 1] == 's' ? 2 : 1;
        // Measured from debut, so a leading space counts: " es" gives 3.
        return static_cast<int32_t>(q - debut);
    }
    return 0;
}

int32_t LisSuffixeOrdinalAnglais(char dernierChiffre, const char* debut, const char* fin, int32_t& genre,
                                 int32_t& nombre)
{
    if (debut == nullptr || debut >= fin) return 0;
    const char c = *debut;
    if (c != 't' && c != 's' && c != 'n' && c != 'r') return 0;
    const char* q = debut;
    while (q < fin && EstLettre(*q)) ++q;
    // Exactly two letters must follow the number, with no digit after them, so "rdx" is refused.
    // On any failure genre and nombre are left untouched, unlike in LisSuffixeOrdinal.
    if (q - debut != 2 || (q < fin && EstChiffre(*q))) return 0;
    const unsigned char d = Octet(dernierChiffre);
    const char* attendu;
    if (d < '0') return 0;
    if (d == '1')
        attendu = "st";
    else if (d == '2')
        attendu = "nd";
    else if (d == '3')
        attendu = "rd";
    else
        attendu = "th";
    if (debut[0] != attendu[0] || debut[1] != attendu[1]) return 0;
    genre = 1;
    nombre = 1;
    return 2;
}

// Reads thousands, then hundreds, tens and units, each rank at most once and in falling order.
// "mcmxciv" gives 1000 + 900 + 90 + 4 = 1994 and length 7. Reading stops at the first byte that
// does not fit, so a caller that wants a whole token must compare the length with the token's.
int32_t LisNombreRomain(const char* debut, const char* fin, const char* telQuel, int32_t& valeur)
{
    valeur = 0;
    if (debut == nullptr || debut >= fin) return 0;
    const char* limite = fin;
    if (telQuel != nullptr) {
        const int32_t majuscules = LongueurMajusculesInitiales(telQuel, telQuel + (fin - debut));
        // With "XIVe" as written, the three capitals limit the reading of "xive" to "xiv", worth
        // 14. When the original has no leading capital, there is no limit.
        if (majuscules > 0) limite = debut + majuscules;
    }
    const char* p = debut;
    while (p < limite && *p == 'm') {
        valeur += 1000;
        ++p;
    }
    struct Rang {
        char un, cinq, dix;
        int32_t valeur;
    };
    constexpr Rang kRangs[] = {{'c', 'd', 'm', 100}, {'x', 'l', 'c', 10}, {'i', 'v', 'x', 1}};
    // A rank whose letters are absent takes no byte and leaves p for the next one, which is how
    // "mx" goes from thousands straight to tens.
    for (const Rang& r : kRangs) {
        if (p >= limite) break;
        if (*p == r.un) {
            if (p + 1 < limite && p[1] == r.cinq) {
                valeur += 4 * r.valeur;
                p += 2;
            } else if (p + 1 < limite && p[1] == r.dix) {
                valeur += 9 * r.valeur;
                p += 2;
            } else {
                valeur += r.valeur;
                ++p;
                // At most two more repeats, three in all: "iiii" reads as 3 with length 3.
                for (int k = 0; k < 2 && p < limite && *p == r.un; ++k, ++p) valeur += r.valeur;
            }
        } else if (*p == r.cinq) {
            valeur += 5 * r.valeur;
            ++p;
            for (int k = 0; k < 3 && p < limite && *p == r.un; ++k, ++p) valeur += r.valeur;
        }
    }
    return static_cast<int32_t>(p - debut);
}

int32_t LisUniteDeTemps(const char* debut, const char* fin, char unite, bool& abrege)
{
    abrege = true;
    if (debut == nullptr || debut >= fin) return 0;
    // A word that ends the token: at the end, or before a non-letter.
    const auto finDeMot = [fin](const char* p) { return p >= fin || ClasseCar(*p) > kClasseMajVoyelle; };
    const auto suivi = [fin](const char* p) { return p < fin; };
    // The forms run from longest to shortest, since the first match wins: "min" placed before
    // "minutes" would hide it. Each table must keep six entries, the fixed bound of the loop
    // below.
    struct Forme {
        const char* mot;
        bool complet;
        int condition;
    };  // 0 none, 1 end of word, 2 more bytes
    static constexpr Forme kMinutes[] = {{"minutes", true, 0}, {"minute", true, 0}, {"min.", false, 0},
                                         {"min", false, 1},    {"m.", false, 2},    {"m", false, 1}};
    static constexpr Forme kHeures[] = {{"heures", true, 0}, {"heure", true, 0}, {"hres", false, 0},
                                        {"hre", false, 0},   {"h.", false, 2},   {"h", false, 0}};
    static constexpr Forme kSecondes[] = {{"secondes", true, 0}, {"seconde", true, 0}, {"sec.", false, 0},
                                          {"sec", false, 1},     {"s.", false, 2},     {"s", false, 1}};
    const Forme* formes;
    switch (unite) {
        case 'm': formes = kMinutes; break;
        case 'h': formes = kHeures; break;
        case 's': formes = kSecondes; break;
        default: return 0;
    }
    for (int i = 0; i < 6; ++i) {
        const Forme& f = formes[i];
        if (!CommencePar(debut, fin, f.mot)) continue;
        const char* apres = debut + std::strlen(f.mot);
        if (f.condition == 1 && !finDeMot(apres)) continue;
        // A period that ends the range is not taken as part of a one-letter unit: "m." alone falls
        // through to "m" and gives 1, while "m. 5" gives 2.
        if (f.condition == 2 && !suivi(apres)) continue;
        abrege = !f.complet;
        return static_cast<int32_t>(apres - debut);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Addresses, codes and abbreviations

int32_t LongueurAdresse(const char* debut, const char* fin)
{
    if (debut == nullptr || debut >= fin) return 0;
    const char* p = debut;
    bool barres = false;  // a // has been met
    if (fin - p > 2 && p[0] == '/' && p[1] == '/') {
        p += 2;
        barres = true;
    }
    const char* jeton = p;
    if (p >= fin || !(EstLettre(*p) || EstChiffre(*p) || *p == '@')) return 0;
    int32_t lettres = 0, chiffres = 0, arobases = 0, points = 0, apresPoint = 0;
    for (; p < fin; ++p) {
        const char c = *p;
        if (EstLettre(c)) {
            ++lettres;
        } else if (EstChiffre(c)) {
            ++chiffres;
        } else if (c == '@') {
            ++arobases;
        } else if (c == '_') {
        } else if (std::strchr(".:-&%=?~[]+", c) != nullptr && c != '\0') {
            // A doubled mark such as ".." refuses the token, unless a "//" has already shown it to
            // be an address.
            if (p > jeton && p[-1] == c && !barres) return 0;
            if (c == '.' || c == ':') ++points;
        } else if (c == '/') {
            if (p > jeton && p[-1] == '/') barres = true;
        } else {
            break;
        }
        // Counts the bytes from the first '.' or ':' on, that one included.
        if (points > 0) ++apresPoint;
    }
    const char* dernier = p;  // one past the last byte taken
    // The counters are corrected along with the end, because the average below divides by points.
    if (dernier > jeton && dernier[-1] == ':') {
        --dernier;
        --points;
        --apresPoint;
    }
    if (dernier > jeton && dernier[-1] == '.') {
        --dernier;
        --points;
        --apresPoint;
    }
    if (dernier <= jeton || lettres == 0) return 0;
    if (chiffres == 0 && arobases == 0 && (points <= 0 || apresPoint / points <= 2)) return 0;
    if (dernier - jeton >= 3 && jeton[2] == ':' &&
        ((jeton[0] == 'R' && jeton[1] == 'E') || (jeton[0] == 'R' && jeton[1] == 'e') ||
         (jeton[0] == 'r' && jeton[1] == 'e')))
        return 0;
    const char* ultime = dernier - 1;  // the last byte kept
    int32_t longueur = static_cast<int32_t>(ultime - debut);
    if (*ultime != '.' || (barres && ultime > jeton && ultime[-1] == '.')) ++longueur;
    return longueur;
}

namespace {

inline bool EstOctetCourriel(char c)
{
    return EstLettreSansAccent(c) || EstChiffre(c) || c == '%' || c == '-' || c == '.' || c == '_';
}

inline bool EstOctetWeb(char c)
{
    // A NUL would pass this strchr test, so the caller must refuse it beforehand, as EstCheminWeb
    // does.
    return EstLettreSansAccent(c) || EstChiffre(c) || std::strchr("_-.#?%&=~", c) != nullptr;
}

}  // namespace

bool EstAdresseCourriel(const char* debut, const char* fin)
{
    if (debut == nullptr || fin - debut <= 2 || !EstLettreSansAccent(*debut)) return false;
    const char* p = debut;
    while (p < fin && *p != '@') {
        if (!EstOctetCourriel(*p)) return false;
        ++p;
    }
    if (p >= fin || p + 1 >= fin) return false;
    // '@' is not a mail byte here, so a second one fails, and the test above ensures at least one
    // byte after the first. No '.' is required: "a@b" passes.
    for (++p; p < fin; ++p)
        if (!EstOctetCourriel(*p)) return false;
    return true;
}

bool EstCheminWeb(const char* debut, const char* fin)
{
    if (debut == nullptr || fin - debut < 3) return false;
    const char* p = debut;
    const bool barres = *p == '/';
    if (barres) {
        if (p[1] != '/') return false;
        p += 2;
    }
    const char* depart = p;
    int32_t lettres = 0;
    bool pointOuBarre = false;
    for (; p < fin; ++p) {
        const char c = *p;
        if (c == '/') {
            // Refuses an empty segment, so "//" is accepted only at the very start.
            if (p == depart || p[-1] == '/') return false;
            pointOuBarre = true;
            continue;
        }
        if (c == '\0' || !EstOctetWeb(c)) return false;
        if (c == '.') pointOuBarre = true;
        if (EstLettre(c)) ++lettres;
    }
    // A leading "//" is enough by itself. Otherwise a '.' or '/' and at least six letters are
    // needed: "exemple.com" passes and "a.com" does not.
    return barres || (pointOuBarre && lettres > 5);
}

bool EstURL(const char* debut, const char* fin)
{
    if (debut == nullptr || fin - debut <= 4) return false;
    if (!(EstLettreSansAccent(*debut) || *debut == '/')) return false;
    const char* deuxPoints = static_cast<const char*>(std::memchr(debut, ':', fin - debut));
    if (deuxPoints == nullptr) return EstCheminWeb(debut, fin);
    const char* reste = deuxPoints + 1;
    if (fin - reste < 3) return false;
    if (*reste != '/') return EstAdresseCourriel(reste, fin);
    // The scheme before the ':' is made of unaccented letters, from its
    // first byte up to the second before the ':' (the byte just before the
    // ':' is not looked at).
    for (const char* p = debut; p < deuxPoints - 1; ++p)
        if (!EstLettreSansAccent(*p)) return false;
    return EstCheminWeb(reste, fin);
}

namespace {

bool EstCaractereAdresse(char c)
{
    return EstLettre(c) || EstChiffre(c) || std::strchr("/.#%&-=?_~", c) != nullptr;
}

}  // namespace

bool EstAdresseInternet(const char* debut, const char* fin)
{
    if (debut == nullptr || fin - debut <= 4) return false;
    const char* p = debut;
    while (p < fin && EstLettre(*p)) ++p;
    if (p == debut || p == fin || *p != ':') return false;
    ++p;
    const bool hote = fin - p >= 2 && p[0] == '/' && p[1] == '/';
    if (hote) p += 2;
    if (p == fin) return false;
    bool point = false;
    bool dansHote = hote;
    for (const char* q = p; q < fin; ++q) {
        if (*q == '\0' || !EstCaractereAdresse(*q)) return false;
        if (dansHote && *q == '/') dansHote = false;
        if (dansHote && *q == '.') point = true;
    }
    return !hote || point;
}

// Accepts three shapes by their total length: digits, hyphen, capitals ("123-ABCDE"); capitals,
// hyphen, digits ("ABC-1234"), possibly with a further hyphen and capitals ("AB-1-ABCD"); and
// seven or eight capitals alone. The fixed totals keep most ordinary hyphenated tokens out.
int32_t LongueurCodeAlphanumerique(const char* debut, const char* fin, bool strict)
{
    if (debut == nullptr || debut >= fin) return 0;
    const char* p = debut;
    if (EstChiffre(*p)) {
        const int32_t n = Chiffres(p, fin);
        if (n > 3 || (strict && n != 3)) return 0;
        p += n;
        if (p >= fin || *p != '-') return 0;
        ++p;
        const int32_t m = LongueurMajusculesInitiales(p, fin);
        if (m == 0) return 0;
        const auto total = static_cast<int32_t>(p + m - debut);
        return (total == 8 || total == 9) ? total : 0;
    }
    if (strict) return 0;
    const int32_t n = LongueurMajusculesInitiales(p, fin);
    if (n == 0) return 0;
    p += n;
    if (p < fin && *p == '-' && n <= 6) {
        ++p;
        const int32_t k = Chiffres(p, fin);
        if (k == 0) return 0;
        // A single digit followed by a hyphen commits to the three-part shape; if its total is not
        // 9 or 10, no other shape is tried.
        if (k == 1 && p + 1 < fin && p[1] == '-') {
            const char* q = p + 2;
            const int32_t m = LongueurMajusculesInitiales(q, fin);
            const auto total = static_cast<int32_t>(q + m - debut);
            return (m > 0 && (total == 9 || total == 10)) ? total : 0;
        }
        const auto total = static_cast<int32_t>(p + k - debut);
        return (k <= 4 && total == 8) ? total : 0;
    }
    return (n == 7 || n == 8) ? n : 0;
}

bool EstAbreviationCourte(const char* texte, int32_t longueur)
{
    const int32_t n = LongueurEffective(texte, longueur);
    if (n == 2) return true;
    if (n != 3 && n != 4) return false;
    return EstLettre(texte[0]) && texte[1] == '.' && EstLettre(texte[2]) && (n == 3 || texte[3] == '.');
}

bool EstSigle(const char* texte)
{
    if (texte == nullptr) return false;
    const bool points = std::strchr(texte, '.') != nullptr;
    int32_t n = 0;
    for (const char* p = texte; *p; ++p, ++n) {
        if (EstMajuscule(*p)) continue;
        // A period must be followed by a capital or by the end, so "O.N.U." passes and "O.Nu"
        // fails on its last letter. Reading p[1] is in range because *p is not the NUL.
        if (points && *p == '.' && (p[1] == '\0' || EstMajuscule(p[1]))) continue;
        return false;
    }
    return n > 1;
}
