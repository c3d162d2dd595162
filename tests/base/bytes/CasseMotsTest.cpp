/*
 * Checks how the case of a word is reduced to a small code, how that code is applied to another
 * word, and how both steps together carry case from a model text to a target. Most behaviour is
 * tested twice, on Mac Roman bytes and on UniChaine, and a table has two result columns where the
 * two sides differ. Literals are written in UTF-8 and converted by the helpers before each call.
 * The remaining tests cover word cutting, comparison without case, and the relations between
 * codes.
 */
#include "base/bytes/CasseMots.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text/UniChaine.h"
#include "tests/base/bytes/VersMacRoman.h"

using test_mac_roman::C;
using test_mac_roman::MR;

namespace {

// Counts bytes, so it has to be applied after MR: "été" has length 3 in Mac Roman but 5 in UTF-8.
int32_t L(const std::string& s)
{
    return static_cast<int32_t>(s.size());
}

unsigned char Code(const std::string& utf8)
{
    const std::string s = MR(utf8);
    // A null output buffer asks for the code alone, without the lower-case copy.
    return DonneCasse(s.data(), nullptr, L(s));
}

UniChaine U(const std::string& utf8)
{
    return UniChaine(utf8.c_str(), UniChaine::kCodageUTF8);
}

std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

unsigned char CodeUni(const std::string& utf8)
{
    // DonneCasseUni has no form without the lower-case result here, so it goes into a local that
    // is dropped.
    UniChaine minuscules;
    return DonneCasseUni(U(utf8), minuscules);
}

}  // namespace

// The case code of words of every shape, on bytes and on UniChaine: the two
// differ only for the plain capitalised word (6 on bytes, 0 on UniChaine).
TEST(CasseMots, DonneCasse)
{
    // As the rows show, 1 means no capital, 2 all capitals, 6 a single leading capital and 0 every
    // part capitalised. 3 is a capitalised part followed by a low one, 7 a low first part with
    // capitals after it, 5 the Saint-Jean-de-Luz shape, and 4 what fits none of these. A lone
    // capital such as "A" or "L'" gives 6, not 2, since it can't be told from an initial; two
    // capitals, as in "LA'", are enough for 2.
    struct Cas {
        const char* mot;
        unsigned char octets;
        unsigned char uni;
    } cas[] = {
        {"PARIS", 2, 2},
        {"Paris", 6, 0},
        {"paris", 1, 1},
        {"A", 6, 6},
        {"L'", 6, 6},
        {"L’", 6, 6},
        {"LA", 2, 2},
        {"Jean-Pierre", 0, 0},
        {"Jean-de", 3, 3},
        {"Saint-Jean-de-Luz", 5, 5},
        {"Jean-de-la", 4, 4},
        {"l'Europe", 7, 7},
        {"McDonald", 4, 4},
        {"123", 1, 1},
        {"", 1, 1},
        {"Élève", 6, 0},
        {"ÉTÉ", 2, 2},
        {"jean-Pierre-Luc", 7, 7},
        {"Jean-Pierre-de-la", 4, 4},
        {"l'europe", 1, 1},
        {"LA'", 2, 2},
        // One capital, first: 6 on bytes also with digits or a final
        // separator; several parts are classified part by part.
        {"Mr.", 6, 0},
        {"Paris2", 6, 0},
        {"Jean-", 6, 0},
        {"Jean-pierre", 3, 3},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Code(c.mot), c.octets) << c.mot;
        EXPECT_EQ(CodeUni(c.mot), c.uni) << c.mot;
    }
}

TEST(CasseMots, DonneCasseEcritLesMinuscules)
{
    const std::string s = MR("L'Été-2024 ÇA");
    // Filled with x so that any byte DonneCasse fails to write shows up in the comparison.
    std::string bas(s.size(), 'x');
    DonneCasse(s.data(), bas.data(), L(s));
    EXPECT_EQ(bas, MR("l'été-2024 ça"));  // only the capitals change, no terminator written

    char tampon[4] = {'x', 'x', 'x', 'x'};
    // Length 0 gives code 1, like the empty word in the table, but here a terminator is put at the
    // head of the buffer. The output therefore needs one byte even when the text is empty.
    EXPECT_EQ(DonneCasse("abc", tampon, 0), 1);
    EXPECT_EQ(tampon[0], '\0');
    EXPECT_EQ(DonneCasse("abc", tampon, -3), 1);
    EXPECT_EQ(DonneCasse(nullptr, nullptr, 5), 1);

    // Starts with other text to show that the result replaces the old content and isn't appended
    // to it.
    UniChaine minuscules(U("vide avant"));
    EXPECT_EQ(DonneCasseUni(U("L'ÉTÉ"), minuscules), 2);
    EXPECT_EQ(Utf8(minuscules), "l'été");
}

TEST(CasseMots, ConvertisCasse)
{
    // Codes 1 and 4 leave the text as it is, since 4 doesn't say where the capitals belong. Adding
    // 8 also raises the first letter: "l'europe" gives "l'Europe" with 7 and "L'Europe" with 7 |
    // 8. Code 6 raises the first letter of the whole text only, while 0 raises the one after each
    // separator too.
    struct Cas {
        const char* source;
        unsigned char code;
        const char* attendu;
    } cas[] = {
        {"jean-pierre", 0, "Jean-Pierre"},
        {"jean-de", 3, "Jean-de"},
        {"l'europe", 7, "l'Europe"},
        {"jean-pierre", 6, "Jean-pierre"},
        {"été", 2, "ÉTÉ"},
        {"saint-jean-de-luz", 5, "Saint-Jean-de-Luz"},
        {"mcdonald", 4, "mcdonald"},
        {"paris", 1, "paris"},
        {"paris", 1 | 8, "Paris"},
        {"l'europe", 7 | 8, "L'Europe"},
        {"jean--pierre", 0, "Jean--Pierre"},
        {"été", 6, "Été"},
    };
    for (const Cas& c : cas) {
        const std::string source = MR(c.source);
        // The function receives no capacity, so the destination must already have the source's
        // length; changing case keeps the byte count.
        std::string destination(source.size(), '?');
        ConvertisCasse(source.data(), destination.data(), L(source), c.code);
        EXPECT_EQ(destination, MR(c.attendu)) << c.source << " " << int(c.code);
        // Source and destination may be the same buffer, with the same result as two separate
        // ones.
        std::string enPlace = source;
        ConvertisCasse(enPlace.data(), enPlace.data(), L(enPlace), c.code);
        EXPECT_EQ(enPlace, MR(c.attendu)) << c.source << " " << int(c.code);
    }
    char rien[] = "abc";
    // Code 2 would raise every letter, so an unchanged text proves that a zero or negative length
    // stops the work; -1 doesn't mean "up to the terminator" here.
    ConvertisCasse(rien, rien, 0, 2);
    ConvertisCasse(rien, rien, -1, 2);
    EXPECT_STREQ(rien, "abc");
}

TEST(CasseMots, ConvertisCasseUni)
{
    struct Cas {
        const char* source;
        unsigned char code;
        const char* attendu;
    } cas[] = {
        {"jean-pierre", 0, "Jean-Pierre"},
        {"jean-de", 3, "Jean-de"},
        {"l'europe", 7, "l'Europe"},
        {"jean-pierre", 6, "Jean-pierre"},
        {"été", 2, "ÉTÉ"},
        {"saint-jean-de-luz", 5, "Saint-Jean-de-Luz"},
        {"paris", 1 | 8, "Paris"},
        // After a separator the next character is raised and skipped: the
        // second hyphen of a run is not a separator.
        {"jean--pierre", 0, "Jean--pierre"},
    };
    for (const Cas& c : cas) {
        UniChaine destination(U("avant"));
        ConvertisCasseUni(U(c.source), destination, c.code);
        EXPECT_EQ(Utf8(destination), c.attendu) << c.source << " " << int(c.code);
        UniChaine enPlace(U(c.source));
        // The same object serves as source and destination, so the output must not be emptied
        // before the source has been read.
        ConvertisCasseUni(enPlace, enPlace, c.code);
        EXPECT_EQ(Utf8(enPlace), c.attendu) << c.source << " " << int(c.code);
    }
    UniChaine destination(U("garde"));
    // An empty source leaves the destination alone instead of emptying it, so a caller that reuses
    // the object still finds the former text.
    ConvertisCasseUni(UniChaine(), destination, 2);
    EXPECT_EQ(Utf8(destination), "garde");
}

TEST(CasseMots, TransfereCasseMot)
{
    // The last row shows that a model without capitals doesn't lower the target: "Londres" keeps
    // its L.
    struct Cas {
        const char* modele;
        const char* cible;
        const char* attendu;
    } cas[] = {
        {"McDonald", "mcdonald", "McDonald"},    // irregular and equal ignoring case: copied
        {"McDonald", "macdonald", "macdonald"},  // irregular, another word: unchanged
        {"PARIS", "londres", "LONDRES"},        {"Paris", "londres", "Londres"},
        {"Jean-de", "marie-la", "Marie-la"},    {"paris", "Londres", "Londres"},
    };
    for (const Cas& c : cas) {
        const std::string modele = MR(c.modele);
        std::string cible = MR(c.cible);
        TransfereCasseMot(modele.data(), L(modele), cible.data(), L(cible));
        EXPECT_EQ(cible, MR(c.attendu)) << c.modele << " -> " << c.cible;

        UniChaine cibleUni(U(c.cible));
        // "Paris" has code 6 on bytes and 0 on UniChaine, yet both raise just the first letter of
        // a one-part word, so one expected column serves both versions.
        TransfereCasseMotUni(U(c.modele), cibleUni);
        EXPECT_EQ(Utf8(cibleUni), c.attendu) << c.modele << " -> " << c.cible;
    }
}

TEST(CasseMots, TransfereCasse)
{
    // Words are paired by position, not by content. With "le McDonald" on "le mcdonald de paris",
    // the irregular model word meets "paris", a different word, so nothing changes although
    // "mcdonald" is in the target. In the last row the apostrophe cuts the target into three
    // words: mcdonald, s, mcdonald.
    struct Cas {
        const char* modele;
        const char* cible;
        const char* octets;
        const char* uni;
    } cas[] = {
        // Three model words on two target words: word 0 takes La (6), word 1
        // is paired with McDonald (4, same length, another word: unchanged).
        {"La Fontaine-McDonald", "la fontaine", "La fontaine", "La fontaine"},
        {"ÉCOLE", "collège", "COLLÈGE", "COLLÈGE"},
        {"Jean-Pierre", "marie-claire", "Marie-Claire", "Marie-Claire"},
        // Two model words on three target words: model word 0 to target word
        // 0, model word 1 to the last target word.
        {"le McDonald", "le mcdonald de paris", "le mcdonald de paris", "le mcdonald de paris"},
        {"VIVE McDonald", "vive le mcdonald", "VIVE le McDonald", "VIVE le McDonald"},
        // A one-word model: on bytes its case goes to the last target word,
        // on UniChaine to the first only.
        {"McDonald", "mcdonald's mcdonald", "mcdonald's McDonald", "McDonald's mcdonald"},
    };
    for (const Cas& c : cas) {
        const std::string modele = MR(c.modele);
        std::string cible = MR(c.cible);
        TransfereCasse(modele.data(), L(modele), cible.data(), L(cible));
        EXPECT_EQ(cible, MR(c.octets)) << c.modele << " -> " << c.cible;

        UniChaine cibleUni(U(c.cible));
        TransfereCasseUni(U(c.modele), cibleUni);
        EXPECT_EQ(Utf8(cibleUni), c.uni) << c.modele << " -> " << c.cible;
    }
    std::string cible = "abc";
    // An empty model or a negative target length leaves the target as it was.
    TransfereCasseParMots("McD", 0, cible.data(), 3);
    TransfereCasseParMots("McD", 3, cible.data(), -1);
    EXPECT_EQ(cible, "abc");
}

TEST(CasseMots, MotsEtSeparateurs)
{
    // Runs of separators, and those at either end, yield no empty word, so the count is 4 in spite
    // of the leading blanks and the trailing one.
    const std::string texte = MR("  l'été—à Paris ");  // the em dash cuts words too
    EXPECT_EQ(CompteMots(texte.data(), L(texte)), 4);
    EXPECT_EQ(CompteMots(texte.c_str(), -1), 4);
    EXPECT_EQ(CompteMots("", 0), 0);
    EXPECT_EQ(CompteMots(nullptr, 4), 0);
    const char* attendus[] = {"l", "été", "à", "Paris"};
    for (int32_t k = 0; k < 4; ++k) {
        const char* debut = nullptr;
        int32_t longueur = -1;
        // The word is a pointer into the text plus a length, with no terminator after it, hence
        // the string built from both.
        DonneMot(texte.data(), L(texte), k, debut, longueur);
        ASSERT_NE(debut, nullptr);
        EXPECT_EQ(std::string(debut, longueur), MR(attendus[k]));
    }
    // Both outputs start with plausible values to show that an index past the last word, here 4,
    // resets them to null and 0.
    const char* debut = texte.data();
    int32_t longueur = 7;
    DonneMot(texte.data(), L(texte), 4, debut, longueur);
    EXPECT_EQ(debut, nullptr);
    EXPECT_EQ(longueur, 0);

    const UniChaine u = U("  l'été, à Paris ");
    EXPECT_EQ(CompteMotsUni(u), 4);
    for (int32_t k = 0; k < 4; ++k) {
        UniChaine mot(U("x"));
        int32_t d = -1, l = -1;
        DonneMotUni(u, k, mot, d, l);
        EXPECT_EQ(Utf8(mot), attendus[k]);
        // The position and length returned are relative to u, so cutting u with them gives the
        // same word as mot.
        EXPECT_EQ(Utf8(u.SousChaine(d, l)), attendus[k]);
    }
    UniChaine mot(U("x"));
    // Unlike DonneMot, the UniChaine version leaves the position and length untouched when the
    // word doesn't exist; only the emptied mot tells the caller.
    int32_t d = -7, l = -7;
    DonneMotUni(u, 4, mot, d, l);
    EXPECT_TRUE(mot.EstVide());
    EXPECT_EQ(d, -7);
    EXPECT_EQ(l, -7);

    EXPECT_TRUE(ContientSeparateurMot("porte-clé"));
    EXPECT_TRUE(ContientSeparateurMot(MR("l’été").c_str()));
    EXPECT_FALSE(ContientSeparateurMot("abc"));
    EXPECT_FALSE(ContientSeparateurMot(nullptr));
}

TEST(CasseMots, EgalSansCasse)
{
    EXPECT_FALSE(EgalSansCasse(MR("é").c_str(), -1, "E", -1));  // accents count
    EXPECT_TRUE(EgalSansCasse(MR("É").c_str(), -1, MR("é").c_str(), -1));
    EXPECT_TRUE(EgalSansCasse("PaRiS", 5, "paris", 5));
    EXPECT_FALSE(EgalSansCasse("paris", 5, "pari", 4));
    // Each side has its own length, and -1 on either one means up to the terminator.
    EXPECT_TRUE(EgalSansCasse("ab", 2, "AB", -1));
    // A null text counts as empty whatever length comes with it.
    EXPECT_TRUE(EgalSansCasse(nullptr, 3, "", -1));
    EXPECT_TRUE(EgalSansCasseC(MR("ŒUVRE").c_str(), MR("œuvre").c_str()));
    EXPECT_FALSE(EgalSansCasseC("abc", "abd"));

    // The two texts share their first five letters without case, so 4 matches and 6 fails on L
    // against e.
    EXPECT_TRUE(EgalSansCassePrefixe("GROENLAND", "groenendael", 4));
    EXPECT_FALSE(EgalSansCassePrefixe("GROENLAND", "groenendael", 6));
    EXPECT_FALSE(EgalSansCassePrefixe("gro", "groenendael", 4));  // too short
    // A prefix of length 0 compares nothing and so matches.
    EXPECT_TRUE(EgalSansCassePrefixe("x", "y", 0));
}

TEST(CasseMots, CompatibiliteDesCodes)
{
    // The order of the arguments matters: 6 accepts 1, but 1 doesn't accept 6. Codes 2 and 9 in
    // first place accept each code from 0 to 7.
    EXPECT_TRUE(CasseCompatible(6, 1));
    EXPECT_FALSE(CasseCompatible(1, 6));
    for (unsigned char code = 0; code < 8; ++code) {
        EXPECT_TRUE(CasseCompatible(2, code));
        EXPECT_TRUE(CasseCompatible(9, code));
        EXPECT_TRUE(CasseCompatible(code, code));
    }
    EXPECT_FALSE(CasseCompatible(0, 3));

    // Unequal codes need not count as different: 2 followed by 1 gives false, while 1 followed by
    // 6 gives true.
    EXPECT_TRUE(CasseDiffere(1, 6));
    EXPECT_FALSE(CasseDiffere(1, 1));
    EXPECT_TRUE(CasseDiffere(6, 2));
    EXPECT_FALSE(CasseDiffere(6, 6));
    EXPECT_FALSE(CasseDiffere(2, 1));

    // Splits the code of a text into one for its first word and one for the words after it: 6
    // becomes 6 then 1, whereas 2 holds for both. Codes 0 and 4 come out as 1 and 1.
    struct Cas {
        unsigned char code, premier, suivants;
    } cas[] = {{2, 2, 2}, {6, 6, 1}, {0, 1, 1}, {4, 1, 1}};
    for (const Cas& c : cas) {
        // 99 is not among the expected codes, so an output left unset would fail the test.
        unsigned char p = 99, s = 99;
        DonneCassesPremierEtSuivants(c.code, p, s);
        EXPECT_EQ(p, c.premier);
        EXPECT_EQ(s, c.suivants);
    }
}

TEST(CasseMots, CopiesEtMajuscules)
{
    const std::string s = MR("ÉTÉ\tÀ Œuvre!");
    // These copies write a terminator, unlike DonneCasse, so the buffer needs one byte more than
    // the text.
    char tampon[32];
    EXPECT_EQ(CopieMinuscules(s.data(), L(s), tampon), L(s));
    EXPECT_EQ(std::string(tampon), MR("été\tà œuvre!"));
    // Here -1 is not a request to measure the text: nothing is copied, the result is 0 and the
    // buffer becomes an empty string.
    EXPECT_EQ(CopieMinuscules(s.data(), -1, tampon), 0);
    EXPECT_STREQ(tampon, "");

    EXPECT_EQ(CopieMinusculesEtBlancs(s.data(), L(s), tampon), L(s));
    EXPECT_EQ(std::string(tampon), MR("été à œuvre!"));  // the tab becomes a space

    // The capital of ÿ also fits in one Mac Roman byte, so the conversion can be done in place; ß
    // stays as it is.
    std::string haut = MR("l'été à Noël ÿ ß");
    MajusculiseEnPlace(haut.data(), L(haut));
    EXPECT_EQ(haut, MR("L'ÉTÉ À NOËL Ÿ ß"));
    std::string hautC = MR("l'été à Noël");
    // This variant does take -1 as "up to the terminator".
    MajusculiseEnPlaceC(hautC.data(), -1);
    EXPECT_EQ(hautC, MR("L'ÉTÉ À NOËL"));
}

TEST(CasseMots, AcronymesEnMajuscules)
{
    for (const char* oui : {"ANSSI", "S.N.C.F.", "S.N.C.F", "UE", "\x83T\x83"})
        EXPECT_TRUE(EstAcronymeMajuscule(oui, -1)) << oui;
    // At least two capitals are required, so "A." fails. A period may follow a letter but can't
    // lead or be doubled, and small letters, digits, blanks and hyphens are refused.
    for (const char* non : {"", "A", "A.", "Anssi", "ANSSi", "S..N", ".SN", "S-N", "S N", "12"})
        EXPECT_FALSE(EstAcronymeMajuscule(non, -1)) << non;
    // The length bounds the text.
    EXPECT_TRUE(EstAcronymeMajuscule("SNcf", 2));
    EXPECT_FALSE(EstAcronymeMajuscule(nullptr, 3));
}
