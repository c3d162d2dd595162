/*
 * Checks comparisons, searches, transformations and collation of Mac Roman text. Accented literals
 * go through MR before a call, so lengths and pointer offsets count Mac Roman bytes, one for each
 * accented letter or ligature. Tables of cases feed one function each and print the pair on
 * failure. The result codes are particular to a function: DecritDifferences and
 * CompareTiretsEtBlancs both report hyphens, but with different masks.
 */
#include "base/bytes/ComparaisonsPliees.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text/UniChaine.h"
#include "tests/base/bytes/VersMacRoman.h"

using test_mac_roman::C;
using test_mac_roman::MR;

namespace {

// Measure the converted string, not the literal: "été" takes 5 bytes in UTF-8 but 3 in Mac Roman.
int32_t L(const std::string& s)
{
    return static_cast<int32_t>(s.size());
}

// The converted strings are named locals so that the pointers stay valid during the call. With
// ignorables null, the cases below show apostrophe, hyphen, period and acute accent skipped inside
// a word.
int Collation(const std::string& a, const std::string& b, const char* ignorables = nullptr, bool saut = false)
{
    const std::string ma = MR(a), mb = MR(b);
    return CompareCollation(ma.data(), L(ma), mb.data(), L(mb), ignorables, saut);
}

// The three counters are optional: a null pointer asks for the mask alone, as in the table of
// DecritDifferences.
int32_t Differences(const std::string& a, const std::string& b, int32_t* tirets = nullptr, int32_t* tremas = nullptr,
                    int32_t* cedilles = nullptr)
{
    const std::string ma = MR(a), mb = MR(b);
    return DecritDifferences(ma.data(), L(ma), mb.data(), L(mb), tirets, tremas, cedilles);
}

}  // namespace

TEST(ComparaisonsPliees, Egalites)
{
    // A length of -1 means up to the NUL, and the two texts may use different conventions.
    EXPECT_TRUE(EgalPlies(MR("élève").c_str(), -1, "ELEVE", 5));
    EXPECT_FALSE(EgalPlies("eleve", 5, "elev", 4));
    EXPECT_TRUE(EgalPliesC(MR("ÇA").c_str(), "ca"));
    EXPECT_FALSE(EgalPliesC("ab", "ac"));
    // "É" against "é" differs in case and fails; "É" against "E" differs only by the accent, which
    // is folded away.
    EXPECT_FALSE(EgalPliesMemeCasse(MR("Élève").c_str(), MR("élève").c_str()));
    EXPECT_TRUE(EgalPliesMemeCasse(MR("Élève").c_str(), "Eleve"));

    // The folded texts share "ele", so 3 bytes match; the fourth sets p against v.
    EXPECT_TRUE(EgalPliesN(MR("éléphant").c_str(), "ELEVE", 3));
    EXPECT_FALSE(EgalPliesN(MR("éléphant").c_str(), "ELEVE", 4));
    EXPECT_TRUE(EgalPliesN("ab", "xy", 0));
    // A text shorter than n is read up to its NUL only, and a NUL never
    // matches the space that a blank folds to.
    EXPECT_TRUE(EgalPliesN("ab", "AB", 10));
    EXPECT_FALSE(EgalPliesN("a", "a ", 2));
    EXPECT_FALSE(EgalPliesN("ab", "abc", 5));

    EXPECT_TRUE(EgalMinuscules("PaRiS", -1, "paris", 5));
    // Only case is levelled here: the accent still separates é from E.
    EXPECT_FALSE(EgalMinuscules(MR("é").c_str(), -1, "E", -1));

    // Curly, straight, grave and acute marks all stand for one apostrophe, but a hyphen does not.
    EXPECT_TRUE(EgalAuxApostrophesPres(MR("l’été").c_str(), MR("l'été").c_str()));
    EXPECT_TRUE(EgalAuxApostrophesPres(MR("l`a").c_str(), MR("l´a").c_str()));
    EXPECT_FALSE(EgalAuxApostrophesPres("l'a", "l-a"));
    EXPECT_FALSE(EgalAuxApostrophesPres("l'a", "l'ab"));
    // Counted texts: within both lengths only.
    EXPECT_TRUE(EgalAuxApostrophesPres("l'index", MR("l’ensemble").c_str(), 2, 2));
    EXPECT_FALSE(EgalAuxApostrophesPres("l'index", MR("l’ensemble").c_str(), 3, 3));
    // The first three bytes agree, yet unequal lengths are enough to fail.
    EXPECT_FALSE(EgalAuxApostrophesPres("l'a", "l'ab", 3, 4));
    // A null pointer is accepted with a length of 0 and equals an empty text.
    EXPECT_TRUE(EgalAuxApostrophesPres(nullptr, "", 0, 0));

    // The substitution runs one way: a '-' in the first text may meet a ' ' in the second.
    // Swapping the texts fails.
    EXPECT_TRUE(EgalAvecSubstitution("porte-clef", "porte clef", '-', ' ', -1, -1));
    EXPECT_FALSE(EgalAvecSubstitution("porte clef", "porte-clef", '-', ' ', -1, -1));
    EXPECT_FALSE(EgalAvecSubstitution("ab", "abc", 'a', 'b', 2, 3));
}

TEST(ComparaisonsPliees, EgalAuxTiretsPres)
{
    // The order of the texts matters. The second may hold hyphens that the first lacks, even at
    // its end, but a hyphen in the first needs a hyphen or a blank opposite. Hence "portemonnaie"
    // matches "porte-monnaie" and the reverse does not.
    struct Cas {
        const char* a;
        const char* b;
        bool attendu;
    } cas[] = {
        {"porte monnaie", "Porte-Monnaie", true},
        {"porte-monnaie", "porte monnaie", true},
        {"portemonnaie", "porte-monnaie", true},
        {"porte-monnaie", "portemonnaie", false},
        {"abc", "abc-", true},
        {"abc", "abd", false},
        {"ab", "abc", false},
        {"", "--", true},
    };
    for (const Cas& c : cas) EXPECT_EQ(EgalAuxTiretsPres(c.a, -1, c.b, -1), c.attendu) << c.a << " / " << c.b;
}

TEST(ComparaisonsPliees, ChercheSousChaine)
{
    // In Mac Roman œ is a single byte, which puts C at offset 3 and É at offset 13.
    const std::string texte = MR("Le Cœur de l'ÉTÉ");
    EXPECT_EQ(ChercheSousChaine(texte.data(), L(texte), MR("cœur").data(), 4, true), texte.data() + 3);
    EXPECT_EQ(ChercheSousChaine(texte.data(), L(texte), MR("cœur").data(), 4, false), nullptr);
    EXPECT_EQ(ChercheSousChaineC(texte.c_str(), MR("été").c_str(), true), texte.data() + 13);
    EXPECT_EQ(ChercheSousChaineC(texte.c_str(), "ete", true), nullptr);  // accents count
    // An empty search text is found at the very start, not reported as missing.
    EXPECT_EQ(ChercheSousChaineC(texte.c_str(), "", false), texte.c_str());
    EXPECT_EQ(ChercheSousChaine(texte.data(), 5, "Cœur", 4, true), nullptr);  // only in the length
    EXPECT_EQ(ChercheSousChaineC(nullptr, "a", true), nullptr);

    EXPECT_TRUE(ContientAccent(MR("élève").c_str()));
    EXPECT_TRUE(ContientAccent(MR("ÇA").c_str()));
    // Ligatures, symbols and the slashed O are not counted as accented letters.
    EXPECT_FALSE(ContientAccent(MR("Œuvre ∏ Ø").c_str()));
    EXPECT_FALSE(ContientAccent(nullptr));
}

TEST(ComparaisonsPliees, Transformations)
{
    // Folding in place must keep the length: Ø, º and ø each become one o, Æ becomes the one-byte
    // æ rather than two letters, and the tab becomes a blank.
    std::string plie = MR("Élève ØºøÆ\t!");
    PlieEnPlace(plie.data(), L(plie));
    EXPECT_EQ(plie, MR("eleve oooæ !"));

    struct Cas {
        const char* texte;
        const char* attendu;
        const char* trouve;
    } cas[] = {
        {"l'été", "l’été", "'"},
        {"aujourd`hui l‘a", "aujourd’hui l’a", "‘"},
        {"'", "'", "'"},  // a lone apostrophe is left as it is
        {"sans", "sans", ""},
    };
    for (const Cas& c : cas) {
        std::string s = MR(c.texte);
        // Starts at 'x', which no case expects, so a call that left it unwritten would fail. With
        // several kinds of apostrophe the last one is reported: ‘ and not ` in the second case.
        char trouve = 'x';
        NormaliseApostrophes(s.data(), L(s), &trouve, C("’"));
        EXPECT_EQ(s, MR(c.attendu)) << c.texte;
        EXPECT_EQ(trouve, MR(c.trouve)[0]) << c.texte;
    }

    char cle[32];
    const std::string mot = MR("L'OEuvre d'Œdipe");
    // The input has 16 bytes and the key 15, because the two letters OE join into the single byte
    // œ.
    EXPECT_EQ(DonneCleNormalisee(mot.data(), L(mot), cle), 15);
    EXPECT_EQ(std::string(cle), MR("l’œuvre d’œdipe"));
    // Here -1 does not mean up to the NUL: the call returns 0 and empties the key left by the
    // previous one.
    EXPECT_EQ(DonneCleNormalisee(mot.data(), -1, cle), 0);
    EXPECT_STREQ(cle, "");
}

TEST(ComparaisonsPliees, DecritDifferences)
{
    // The bits say which text carries the mark, so swapping the texts changes the bit. A hyphen
    // gives the same bit whether a blank or nothing stands opposite. Different letters or a longer
    // text give kDiffAutre alone, and the shape of an apostrophe gives no bit.
    struct Cas {
        const char* a;
        const char* b;
        int32_t attendu;
    } cas[] = {
        {"ete", "été", kDiffAccentEnB},  // 0x0020
        {"été", "ete", kDiffAccentEnA},  // 0x0008
        {"été", "ETE", kDiffAccentEnAMajuscule | kDiffMajusculeEnB},
        {"mais", "maïs", kDiffTremaEnB},  // 0x0100
        {"maïs", "mais", kDiffTremaEnA},
        {"Ca", "Ça", kDiffCedilleEnB},  // 0x0800
        {"ça", "ca", kDiffCedilleEnA},
        {"porte monnaie", "porte-monnaie", kDiffTiretEnB},  // 0x0004
        {"portemonnaie", "porte-monnaie", kDiffTiretEnB},
        {"porte-monnaie", "porte monnaie", kDiffTiretEnA},
        {"porte-monnaie", "portemonnaie", kDiffTiretEnA},
        {"paris", "Paris", kDiffMajusculeEnB},
        {"Paris", "paris", kDiffMajusculeEnA},
        {"l'été", "l’été", 0},
        {"élève", "élève", 0},
        {"ete", "etes", kDiffAutre},
        {"etes", "ete", kDiffAutre},
        {"chat", "chien", kDiffAutre},
        {"Espana", "España", kDiffAutre},  // a tilde has no bit of its own
    };
    for (const Cas& c : cas) EXPECT_EQ(Differences(c.a, c.b), c.attendu) << c.a << " / " << c.b;

    // Counters start at 9 to expose one that is never written. The totals fit the first text: two
    // hyphens, ë and ï, and one ç. Marks found in both texts are counted too, so a nonzero counter
    // does not imply a difference.
    int32_t tirets = 9, tremas = 9, cedilles = 9;
    EXPECT_EQ(Differences("Noël-ça-ï", "Noel-ça-ï", &tirets, &tremas, &cedilles), kDiffTremaEnA);
    EXPECT_EQ(tirets, 2);
    EXPECT_EQ(tremas, 2);
    EXPECT_EQ(cedilles, 1);
    // The counters still hold the previous totals; 1 and 0 show that a call sets them afresh
    // instead of adding.
    EXPECT_EQ(Differences("porte-monnaie", "portemonnaie", &tirets, &tremas, &cedilles), kDiffTiretEnA);
    EXPECT_EQ(tirets, 1);
    EXPECT_EQ(tremas, 0);
}

TEST(ComparaisonsPliees, CompareTiretsEtBlancs)
{
    // Unlike DecritDifferences, this tells a blank from a missing character: 0x01 and 0x02 are
    // hyphen against blank, 0x04 and 0x08 blank against nothing, 0x10 and 0x20 hyphen against
    // nothing. 0x40 is an apostrophe present only in the second text, 0x80 any other difference.
    struct Cas {
        const char* a;
        const char* b;
        int32_t attendu;
    } cas[] = {
        {"porte monnaie", "porte-monnaie", 0x02},
        {"porte-monnaie", "porte monnaie", 0x01},
        {"portemonnaie", "porte-monnaie", 0x20},
        {"porte-monnaie", "portemonnaie", 0x10},
        {"porte monnaie", "portemonnaie", 0x04},
        {"portemonnaie", "porte monnaie", 0x08},
        {"lete", "l'ete", 0x40},
        {"Porte–Monnaie", "porte-monnaie", 0},  // en dash against hyphen, case ignored
        {"abc", "abd", 0x80},
        {"abc", "ab", 0x80},
    };
    for (const Cas& c : cas) {
        const std::string a = MR(c.a), b = MR(c.b);
        EXPECT_EQ(CompareTiretsEtBlancs(a.data(), L(a), b.data(), L(b)), c.attendu) << c.a << " / " << c.b;
    }
}

TEST(ComparaisonsPliees, DonneDifferencesCasseAccent)
{
    // The flags are not exclusive: "Paris" against "paris" sets both, though neither has an
    // accent. A difference of length alone sets neither.
    struct Cas {
        const char* a;
        const char* b;
        bool casse, accent;
    } cas[] = {
        {"élève", "eleve", false, true}, {"Paris", "paris", true, true}, {"paris", "paris", false, false},
        {"Élève", "ELEVE", true, true},   // the walk stops at the last pair, E against e
        {"éleve", "Eleve", false, true},  // é against E differs by more than case
        {"abc", "abcd", false, false},
    };
    for (const Cas& c : cas) {
        const std::string a = MR(c.a), b = MR(c.b);
        // Both start true, so an expected false proves that the function wrote it.
        bool casse = true, accent = true;
        DonneDifferencesCasseAccent(a.data(), L(a), b.data(), L(b), casse, accent);
        EXPECT_EQ(casse, c.casse) << c.a << " / " << c.b;
        EXPECT_EQ(accent, c.accent) << c.a << " / " << c.b;
    }
}

TEST(ComparaisonsPliees, CompareCollation)
{
    // A ligature compares as its two letters, so œ against "oe" is equal and "cœur" comes before
    // "coeus" by r against s. A text that ends first sorts first.
    struct Cas {
        const char* a;
        const char* b;
        int attendu;
    } cas[] = {
        {"cœur", "coeur", 0},
        {"coeur", "cœur", 0},
        {"Éric", "eric", 0},
        {"l'été", "lete", 0},
        {"a", "ab", -1},
        {"ab", "a", 1},
        {"", "", 0},
        {"", "a", -1},
        {"a", "", 1},
        {"abc", "abd", -1},
        {"cœur", "coeus", -1},
        {"CŒUR", "coeur", 0},
        {"Œdipe", "oedipe", 0},
        {"cæcum", "caecum", 0},
        {"a-b", "ab", 0},
        {"a.b", "a´b", 0},
        {"ab-", "ab", 1},  // a final ignorable byte counts
        // The ligature's second letter is still due while the other text
        // shows the same byte.
        {"œœ", "oœe", -1},
        {"oœe", "œœ", 1},
        // Folded bytes compare as signed: the upper half sorts first.
        {"a", "ø", 1},
    };
    for (const Cas& c : cas) EXPECT_EQ(Collation(c.a, c.b), c.attendu) << c.a << " / " << c.b;

    EXPECT_EQ(Collation("«été»", "ete"), -1);  // « folds to a byte of the upper half
    // With the last argument true, the quotation marks at both ends no longer count.
    EXPECT_EQ(Collation("«été»", "ete", nullptr, true), 0);
    EXPECT_EQ(Collation("a b", "ab", " "), 0);
    // The given set replaces the default one instead of adding to it; '-' then meets 'b' and sorts
    // before it.
    EXPECT_EQ(Collation("a-b", "ab", " "), -1);  // with its own set, the hyphen counts

    EXPECT_EQ(CompareCollationStd(MR("cœur"), "coeur"), 0);
    EXPECT_EQ(CompareCollationStd("b", "a"), 1);
    EXPECT_TRUE(EstInferieurOuEgal("a", 1, "ab", 2));
    // Equality is enough, and case does not break it.
    EXPECT_TRUE(EstInferieurOuEgal("ab", -1, "AB", -1));
    EXPECT_FALSE(EstInferieurOuEgal("b", 1, "a", 1));
}

TEST(ComparaisonsPliees, CompareCollationUni)
{
    const UniChaine a(u"c\u0153ur", -1);
    const UniChaine b("coeur", UniChaine::kCodageUTF8);
    EXPECT_EQ(CompareCollationUni(a, b), 0);
    EXPECT_EQ(CompareCollationUni(a, a), 0);
    EXPECT_EQ(CompareCollationUni(UniChaine("abc", UniChaine::kCodageUTF8), b), -1);
    // A combining accent: two units, one Mac Roman byte; the comparison
    // keeps to the bytes of the Mac Roman form.
    const UniChaine compose(u"e\u0301te", -1);
    EXPECT_EQ(CompareCollationUni(compose, UniChaine("ete", UniChaine::kCodageUTF8)), 0);
    // compose has four units but three bytes. Taking the unit count as the byte length would read
    // past the last letter and could upset both results.
    EXPECT_EQ(CompareCollationUni(compose, UniChaine("etes", UniChaine::kCodageUTF8)), -1);
}
