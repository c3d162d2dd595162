/*
 * Checks the recognisers that read numbers, dates, ranges, ordinals, Roman numerals, time units,
 * addresses, codes and acronyms at the start of a text. Most of them take a pair of pointers and
 * return the number of bytes recognised, 0 meaning no match, with details handed back through
 * reference arguments. The tests are mainly tables that pair an input with its expected length,
 * and the refused inputs matter as much as the accepted ones, since they fix the limits of each
 * format. Where a function writes its outputs even after a refusal, the expected values are
 * checked in that case too.
 */
#include "base/bytes/Reconnaisseurs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/base/bytes/VersMacRoman.h"

using test_mac_roman::MR;

TEST(Reconnaisseurs, ValeursNumeriques)
{
    // Bytes that aren't digits are skipped, not treated as the end of the number.
    EXPECT_EQ(DonneValeurNumerique("12 345", -1), 12345);
    // The length stops the reading after "a1b", so the final 2 isn't counted.
    EXPECT_EQ(DonneValeurNumerique("a1b2", 3), 1);
    EXPECT_EQ(DonneValeurNumerique(nullptr, -1), 0);
    EXPECT_EQ(DonneValeurNumerique("123456789012345678", -1), 123456789012345678);
    // The limit is on the number of digits: this value would fit in 64 bits, but 19 digits are
    // already reported as overflow. For hexadecimal, 15 digits pass and 16 don't.
    EXPECT_EQ(DonneValeurNumerique("1234567890123456789", -1), kDepassementNumerique);
    EXPECT_EQ(DonneValeurHexa("Ff-10", -1), 0xFF10);
    EXPECT_EQ(DonneValeurHexa("123456789abcdef", -1), 0x123456789abcdef);
    EXPECT_EQ(DonneValeurHexa("123456789abcdef0", -1), kDepassementNumerique);

    int32_t lu = -1;
    EXPECT_EQ(LisEntierSigne("-42x", &lu), -42);
    // The count of bytes read includes the sign. A sign without digits consumes nothing, as "-x"
    // shows.
    EXPECT_EQ(lu, 3);
    EXPECT_EQ(LisEntierSigne("17", &lu), 17);
    EXPECT_EQ(lu, 2);
    EXPECT_EQ(LisEntierSigne("-x", &lu), 0);
    EXPECT_EQ(lu, 0);
    EXPECT_EQ(LisEntierSigne("99999999999999999999999", &lu), kDepassementNumerique);
    // An overflowing number is still consumed to its end, so the caller can carry on after its 23
    // digits.
    EXPECT_EQ(lu, 23);
}

TEST(Reconnaisseurs, NombresAvecSeparateurs)
{
    // The length covers the grouped integer part alone, and the decimal separator is reported but
    // not counted: "12 345,67" gives 6. The first group has one to three digits and no leading
    // zero, and at least one separator is required. A group ends after three digits, so "1 234
    // 5678" gives 9 and leaves the 8.
    struct Cas {
        const char* texte;
        int32_t longueur;
        char groupes;
        char decimal;
    } cas[] = {
        {"12 345,67", 6, ' ', ','},
        {"1.234.567", 9, '.', 0},
        {"1,234.5", 5, ',', '.'},
        {"1\xD5"
         "234",
         5, '\xD5', 0},
        {"012 345", 0, '?', '?'},
        {"1234 567", 0, '?', '?'},
        {"12", 0, '?', '?'},
        {"1 234.567", 5, ' ', '.'},
        {"1.234,567", 5, '.', ','},
        {"1 234 5678", 9, ' ', 0},
    };
    for (const Cas& c : cas) {
        const std::string t = c.texte;
        // The '?' leaves the choice of separator open and shows, after a refusal, that the group
        // separator wasn't overwritten.
        char groupes = '?', decimal = '?';
        EXPECT_EQ(LisNombreAvecSeparateurs(t.data(), t.data() + t.size(), groupes, decimal), c.longueur) << t;
        EXPECT_EQ(groupes, c.groupes) << t;
        if (c.longueur) {
            EXPECT_EQ(decimal, c.decimal) << t;
        }
    }
    // A separator given on entry is the only one accepted.
    const std::string t = "1 234.567";
    char groupes = '.', decimal = 0;
    // '.' is imposed but the first separator in the text is a space, so nothing is read.
    EXPECT_EQ(LisNombreAvecSeparateurs(t.data(), t.data() + t.size(), groupes, decimal), 0);
}

TEST(Reconnaisseurs, GroupesEspaces)
{
    // Groups are counted from the left, as in decimals, so the last one may be short: "141 592 65"
    // is taken whole. A final run of four digits is accepted and one of five refused. A single
    // group isn't enough.
    struct Cas {
        const char* texte;
        int32_t longueur;
    } cas[] = {
        {"141 592 65", 10}, {"141 592", 7},   {"141", 0},      {"141 x", 0},
        {"141 592 x", 7},   {"141 59265", 0}, {"141 59 2", 0}, {"141 5926", 8},
    };
    for (const Cas& c : cas) {
        const std::string t = c.texte;
        EXPECT_EQ(NombreGroupesEspaces(t.data(), t.data() + t.size()), c.longueur) << t;
    }
}

TEST(Reconnaisseurs, AnalyseNombre)
{
    AnalyseDeNombre a = AnalyseNombre("12 345,67", -1);
    EXPECT_TRUE(a.aChiffre);
    EXPECT_TRUE(a.groupe);
    EXPECT_EQ(a.separateurGroupes, ' ');
    EXPECT_EQ(a.separateurDecimal, ',');
    EXPECT_EQ(a.debutLettres, nullptr);

    a = AnalyseNombre("1,234,567", -1);
    // When the comma separates groups it can't also mark decimals, so '.' is reported even though
    // the text has none.
    EXPECT_TRUE(a.groupe);
    EXPECT_EQ(a.separateurGroupes, ',');
    EXPECT_EQ(a.separateurDecimal, '.');

    const char* avecUnite = "x0,141 592 65km";
    a = AnalyseNombre(avecUnite, -1);
    EXPECT_TRUE(a.aChiffre);
    EXPECT_FALSE(a.groupe);
    // The pointer refers to the caller's text: it marks the 'k' at index 13, after the digits. The
    // 'x' before them isn't reported.
    EXPECT_EQ(a.debutLettres, avecUnite + 13);
    EXPECT_EQ(a.separateurDecimal, ',');
    EXPECT_TRUE(a.decimalesEspacees);
    // The integer part has no groups, so this separator comes from the spaced decimals.
    EXPECT_EQ(a.separateurGroupes, ' ');

    // Grouped digits followed by spaced decimals.
    a = AnalyseNombre("12 345,678 9", -1);
    EXPECT_TRUE(a.groupe);
    EXPECT_EQ(a.separateurGroupes, ' ');
    EXPECT_EQ(a.separateurDecimal, ',');
    EXPECT_TRUE(a.decimalesEspacees);

    // A comma followed by three digits reads as a group separator.
    a = AnalyseNombre("3,14159", -1);
    EXPECT_TRUE(a.groupe);
    EXPECT_EQ(a.separateurGroupes, ',');
    EXPECT_EQ(a.separateurDecimal, '.');
    EXPECT_FALSE(a.decimalesEspacees);

    a = AnalyseNombre("1234", -1);
    EXPECT_TRUE(a.aChiffre);
    EXPECT_FALSE(a.groupe);
    // Without any separator to go by, the group separator is 0 and the decimal one falls back to
    // the comma.
    EXPECT_EQ(a.separateurGroupes, 0);
    EXPECT_EQ(a.separateurDecimal, ',');

    a = AnalyseNombre("abc", -1);
    EXPECT_FALSE(a.aChiffre);
    EXPECT_FALSE(a.groupe);
    EXPECT_EQ(a.separateurGroupes, 0);  // no grouped number could be read
    EXPECT_EQ(a.separateurDecimal, ',');
    EXPECT_EQ(a.debutLettres, nullptr);
}

TEST(Reconnaisseurs, NombresSeparesEtFractions)
{
    // A separator must stand between two digits: "01.02.2024." stops before the last period, and
    // "12--3" is refused outright. Digits alone pass, as "0123" shows.
    struct Cas {
        const char* texte;
        int32_t longueur;
    } separes[] = {
        {"01.02.2024", 10}, {"12-34", 5}, {"2024.", 0}, {"01.02.2024.", 10}, {"0123", 4},
        {"12-", 0},         {"12--3", 0}, {"1-", 0},    {"a12-3", 0},        {"12-34 x", 5},
    };
    for (const Cas& c : separes) {
        const std::string t = c.texte;
        EXPECT_EQ(LongueurNombreSepare(t.data(), t.data() + t.size()), c.longueur) << t;
    }
    EXPECT_TRUE(FinitParDeuxDecimales("12.50", -1));
    // A digit is needed before the period, and the next line shows that a comma doesn't count.
    EXPECT_FALSE(FinitParDeuxDecimales(".50", -1));
    EXPECT_FALSE(FinitParDeuxDecimales("12,50", -1));
    // Each group after the first must be exactly "000", with the same separator throughout, so
    // "1,500" and "1,000.000" are refused.
    EXPECT_TRUE(EstMilliersRonds("1,000,000"));
    EXPECT_TRUE(EstMilliersRonds("3.000"));
    EXPECT_FALSE(EstMilliersRonds("1,500"));
    EXPECT_FALSE(EstMilliersRonds("1,0000"));
    EXPECT_FALSE(EstMilliersRonds("1,000.000"));
    EXPECT_FALSE(EstMilliersRonds("1000"));
    EXPECT_FALSE(EstMilliersRonds("1,00"));

    // The numerator may equal the denominator but not exceed it. Zero, a leading zero, an overlong
    // number or a letter right after the fraction leads to refusal.
    struct CasF {
        const char* texte;
        int32_t longueur;
    } fractions[] = {
        {"3/4", 3}, {"4/3", 0},  {"1/2a", 0},      {"1/2 ", 3},    {"3/3", 3},
        {"0/4", 0}, {"1/04", 0}, {"1234/5000", 0}, {"1/10000", 0}, {"1/", 0},
    };
    for (const CasF& c : fractions) {
        const std::string t = c.texte;
        EXPECT_EQ(LongueurFraction(t.data(), t.data() + t.size()), c.longueur) << t;
    }
}

TEST(Reconnaisseurs, Intervalles)
{
    // The bounds must rise and have no leading zero, though 0 itself is allowed as a start. The en
    // dash is a single byte in Mac Roman, so "3–7" has length 3.
    struct Cas {
        std::string texte;
        int32_t longueur;
    } nombres[] = {
        {"12-15", 5}, {"15-12", 0}, {"012-15", 0}, {"0-15", 4}, {MR("3–7"), 3}, {"3-7a", 0}, {"3-07", 0}, {"12-15.", 5},
    };
    for (const Cas& c : nombres) {
        int32_t a = -1, b = -1;
        EXPECT_EQ(LisIntervalleNombres(c.texte.data(), c.texte.data() + c.texte.size(), a, b), c.longueur) << c.texte;
    }
    int32_t a = 0, b = 0;
    const std::string t = "15-12";
    LisIntervalleNombres(t.data(), t.data() + t.size(), a, b);
    // Both bounds are stored even when the range is refused for running backwards, so only the
    // returned length tells whether they may be used.
    EXPECT_EQ(a, 15);
    EXPECT_EQ(b, 12);

    // Both years need the same number of digits: two and two or four and four pass, while
    // "1990-995" doesn't.
    struct CasA {
        std::string texte;
        int32_t longueur;
    } annees[] = {
        {"1990-1995", 9}, {"90-95", 5}, {MR("1914—1918 et"), 9}, {"1995-1990", 0},
        {"199-1995", 0},  {"1-2", 0},   {"1990-995", 0},
    };
    for (const CasA& c : annees) {
        EXPECT_EQ(LisIntervalleAnnees(c.texte.data(), c.texte.data() + c.texte.size()), c.longueur) << c.texte;
        // A null end pointer makes the function read up to the terminator, which c_str()
        // guarantees.
        EXPECT_EQ(LisIntervalleAnnees(c.texte.c_str(), nullptr), c.longueur) << c.texte;
    }
}

TEST(Reconnaisseurs, SuffixesOrdinaux)
{
    struct Cas {
        std::string texte;
        int32_t longueur;
        int32_t genre;
        int32_t nombre;
    } cas[] = {
        {"e", 1, 1, 1},  {MR("èmes"), 4, 2, 2},  {MR("ième"), 4, 0, 1},  {" e", 2, 0, 1},    {"eme2", 0, 1, 1},
        {"es", 2, 1, 2}, {MR("ìemes"), 5, 0, 2}, {"iemes ", 5, 0, 2},    {"emesx", 0, 1, 1}, {"me", 2, 0, 1},
        {"er", 0, 1, 1}, {"x", 0, 1, 1},         {MR(" èmes"), 5, 0, 2},
    };
    for (const Cas& c : cas) {
        // Starting from -1 shows that the outputs are written in all cases: a refused suffix still
        // sets both to 1.
        int32_t genre = -1, nombre = -1;
        EXPECT_EQ(LisSuffixeOrdinal('2', c.texte.data(), c.texte.data() + c.texte.size(), genre, nombre), c.longueur)
            << c.texte;
        EXPECT_EQ(genre, c.genre) << c.texte;
        EXPECT_EQ(nombre, c.nombre) << c.texte;
    }

    // The digit before the suffix decides which one is allowed: 1 takes "st", 2 "nd", 3 "rd",
    // while 0 and 7 take "th". A letter or digit right after it means refusal. '/' comes just
    // before '0' in ASCII, so it tests the lower bound of the digit check.
    struct CasA {
        char chiffre;
        const char* texte;
        int32_t longueur;
    } anglais[] = {
        {'1', "st", 2}, {'1', "th", 0}, {'7', "th", 2},  {'2', "nd", 2},  {'3', "rd", 2},
        {'0', "th", 2}, {'3', "th", 0}, {'1', "st2", 0}, {'1', "sts", 0}, {'/', "th", 0},
    };
    for (const CasA& c : anglais) {
        const std::string t = c.texte;
        int32_t genre = 0, nombre = 0;
        EXPECT_EQ(LisSuffixeOrdinalAnglais(c.chiffre, t.data(), t.data() + t.size(), genre, nombre), c.longueur)
            << c.chiffre << t;
        // The outputs are compared only after a match.
        if (c.longueur) {
            EXPECT_EQ(genre, 1);
            EXPECT_EQ(nombre, 1);
        }
    }
}

TEST(Reconnaisseurs, NombresRomains)
{
    // The two texts are read in step: the lowercase one gives the values and the one as written
    // gives the case. A change of case ends the numeral, so "Xiv" stops after 'X' with 10. A
    // fourth identical letter is left out: "iiii" gives 3.
    struct Cas {
        const char* minuscules;
        const char* telQuel;
        int32_t longueur;
        int32_t valeur;
    } cas[] = {
        {"xiv", "XIV", 3, 14},         {"mcmxc", "MCMXC", 5, 1990},  {"xiv", "Xiv", 1, 10},
        {"iii", "III", 3, 3},          {"viii", "VIII", 4, 8},       {"ix", "IX", 2, 9},
        {"mmxxiv", "MMXXIV", 6, 2024}, {"cdxliv", "CDXLIV", 6, 444}, {"iiii", "IIII", 3, 3},
        {"abc", "abc", 0, 0},          {"xl", "xl", 2, 40},
    };
    for (const Cas& c : cas) {
        const std::string t = c.minuscules;
        int32_t valeur = -1;
        EXPECT_EQ(LisNombreRomain(t.data(), t.data() + t.size(), c.telQuel, valeur), c.longueur) << c.telQuel;
        EXPECT_EQ(valeur, c.valeur) << c.telQuel;
    }
}

TEST(Reconnaisseurs, UnitesDeTemps)
{
    // The period after a one-letter unit counts only if text follows: "m." gives 1 and "m.x" gives
    // 2, whereas "min." keeps its period. A letter after 'm' or 's' cancels the match, but 'h'
    // accepts one.
    struct Cas {
        const char* texte;
        char unite;
        int32_t longueur;
        bool abrege;
    } cas[] = {
        {"min.", 'm', 4, true}, {"minutes", 'm', 7, false}, {"minute", 'm', 6, false},   {"min", 'm', 3, true},
        {"min,", 'm', 3, true}, {"mina", 'm', 0, true},     {"m.", 'm', 1, true},        {"m.x", 'm', 2, true},
        {"m", 'm', 1, true},    {"mb", 'm', 0, true},       {"hb", 'h', 1, true},        {"heures", 'h', 6, false},
        {"hres", 'h', 4, true}, {"h.", 'h', 1, true},       {"secondes", 's', 8, false}, {"sec.", 's', 4, true},
        {"s", 's', 1, true},    {"sa", 's', 0, true},       {"jours", 'j', 0, true},
    };
    for (const Cas& c : cas) {
        const std::string t = c.texte;
        // Starting from false shows that the function itself sets the flag to true when it refuses
        // the text.
        bool abrege = false;
        EXPECT_EQ(LisUniteDeTemps(t.data(), t.data() + t.size(), c.unite, abrege), c.longueur) << t;
        EXPECT_EQ(abrege, c.abrege) << t;
    }
}

TEST(Reconnaisseurs, Adresses)
{
    struct Cas {
        const char* texte;
        int32_t longueur;
    } cas[] = {
        {"www.exemple.com", 15},
        {"e.g.", 0},
        {"Re:test", 0},
        {"RE:essai", 0},
        {"www.exemple.com.", 15},
        {"www.exemple.com, et", 15},
        {"jean@exemple.fr", 15},
        {"a..b.com", 0},
        {"//serveur/partage/dossier", 0},
        {"//serveur.fr/partage", 20},
        {"//a..bcdef.fr", 13},
        {"//a..bc.fr", 0},
        {"192.168.0.1", 0},
        {"serveur1.fr", 11},
        {"1.2", 0},
        {"-abc.def", 0},
        {"abc.def:", 7},
        {"http://fr.exemple.org/page", 26},
    };
    for (const Cas& c : cas) {
        const std::string t = c.texte;
        EXPECT_EQ(LongueurAdresse(t.data(), t.data() + t.size()), c.longueur) << t;
    }
}

TEST(Reconnaisseurs, CourrielCheminsEtURL)
{
    // The same text goes through three predicates, which shows where they overlap. A web path has
    // no scheme, an email address accepts neither accented letters nor a leading digit, and a URL
    // covers web paths as well as texts with a scheme.
    struct Cas {
        std::string texte;
        bool courriel;
        bool chemin;
        bool url;
    } cas[] = {
        {"jean.dupont@exemple.fr", true, false, false},
        {"jean@", false, false, false},
        {MR("jérôme@exemple.fr"), false, false, false},
        {"1jean@exemple.fr", false, false, false},
        {"www.exemple.com", false, true, true},
        {"//serveur/a", false, true, true},
        {"/serveur/a", false, false, false},
        {"exemple.fr", false, true, true},
        {"abc.fr", false, false, false},
        {"http://www.exemple.com/page?x=1", false, false, true},
        {"mailto:jean@exemple.fr", false, false, true},
        {"ht1p://www.exemple.com", false, false, false},
        // The scheme is checked up to the second byte before the ':'.
        {"http2://www.exemple.com", false, false, true},
        {"h1p2://www.exemple.com", false, false, false},
        {"http:/x", false, false, false},
        {"a://", false, false, false},
        {"www.exemple..com//x", false, false, false},
    };
    for (const Cas& c : cas) {
        const char* d = c.texte.data();
        const char* f = d + c.texte.size();
        EXPECT_EQ(EstAdresseCourriel(d, f), c.courriel) << c.texte;
        EXPECT_EQ(EstCheminWeb(d, f), c.chemin) << c.texte;
        EXPECT_EQ(EstURL(d, f), c.url) << c.texte;
    }
}

// An internet address needs its scheme; a host after "//" needs a '.'.
TEST(Reconnaisseurs, AdresseInternet)
{
    const std::pair<std::string, bool> cas[] = {
        {"https://www.debian.org/doc", true},
        {"http://www.exemple.com/page?x=1&y=%20#fin", true},
        {"ftp://ftp.exemple.fr/~jean/a_b-c.txt", true},
        {"news:comp.lang", true},   // a scheme without "//": an address part
        {"www.debian.org", false},  // no scheme
        {"courriel@exemple.fr", false},
        {"mailto:jean@exemple.fr", false},  // '@' is not an address character
        {"http://localhost/x", false},      // no '.' in the host
        {"http://www.exemple.com/a b", false},
        {"ht1p://www.exemple.com", false},
        {"://www.exemple.com", false},
        {"a://", false},
        {"abcd:", false},
        {"a:bc", false},  // 4 bytes
        {"", false},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(EstAdresseInternet(texte.data(), texte.data() + texte.size()), attendu) << texte;
    EXPECT_FALSE(EstAdresseInternet(nullptr, nullptr));
    // A 0 byte inside the range is no address character.
    const char nul[] = "http://a.fr/\0x";
    // The literal holds 14 bytes, the inner 0 included, plus its terminator. sizeof minus one
    // passes all 14, where strlen would stop at 12 and hide the case.
    EXPECT_FALSE(EstAdresseInternet(nul, nul + sizeof nul - 1));
}

TEST(Reconnaisseurs, CodesAbreviationsSigles)
{
    // The strict form wants three digits, a hyphen and at least four capitals. The loose form
    // accepts other mixes of similar length: "ABC-1234" passes, "ABC-12" is too short and
    // "ABCDEFGHI" too long. Accented capitals count as letters.
    struct Cas {
        std::string texte;
        bool strict;
        int32_t longueur;
    } codes[] = {
        {"123-ABCD", true, 8},      {"123-ABCDE", true, 9}, {"12-ABCDE", true, 0},   {"12-ABCDE", false, 8},
        {"123-ABC", true, 0},       {"ABCDEFG", false, 7},  {"ABCDEFG", true, 0},    {"ABCDEFGHI", false, 0},
        {"ABC-1234", false, 8},     {"ABC-12", false, 0},   {"AB-1-CDEF", false, 9}, {"AB-1-CDEFGH", false, 0},
        {MR("ÉTÉ-1234"), false, 8}, {"abc", false, 0},
    };
    for (const Cas& c : codes) {
        const char* d = c.texte.data();
        EXPECT_EQ(LongueurCodeAlphanumerique(d, d + c.texte.size(), c.strict), c.longueur) << c.texte;
    }

    // Exactly two letters are expected, with optional periods after them, so "a.bc" and a lone "a"
    // are refused.
    struct CasA {
        std::string texte;
        bool attendu;
    } abreviations[] = {
        {"ab", true}, {"a.b", true}, {"a.b.", true}, {"a.bc", false}, {"abc", false}, {"a", false}, {MR("é.t."), true},
    };
    for (const CasA& c : abreviations) EXPECT_EQ(EstAbreviationCourte(c.texte.c_str(), -1), c.attendu) << c.texte;

    // At least two capitals are needed. A period may follow any of them or be missing, but two in
    // a row end the match, as in "O..N".
    struct CasS {
        std::string texte;
        bool attendu;
    } sigles[] = {
        {"ONU", true},   {"O.N.U.", true}, {"A", false}, {"Onu", false},   {"O.N.U", true},
        {"ON.U.", true}, {"O..N", false},  {"", false},  {MR("ÉU"), true},
    };
    for (const CasS& c : sigles) EXPECT_EQ(EstSigle(c.texte.c_str()), c.attendu) << c.texte;
}
