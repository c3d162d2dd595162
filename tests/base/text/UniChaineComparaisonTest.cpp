// Comparisons with options, searches and position queries of UniChaine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/UniChaine.h"
#include "tests/base/text/OutilsUniChaineTest.h"

namespace {

using outils_unichaine::U;

// Options are a bit mask, as the rows show: 2 folds accents, 4 folds case, 8 matches typographic
// punctuation and spaces with their ASCII forms, and 6 is 2 and 4 together. É against e needs 6,
// since 2 still leaves a capital and 4 still leaves an accent.
TEST(UniChaineComparaison, UniCarEgalOption)
{
    struct Cas {
        char16_t a;
        char16_t b;
        int options;
        bool egal;
    };
    const Cas cas[] = {
        {u'a', u'a', 0, true},
        {u'a', u'A', 0, false},
        {u'a', u'A', 4, true},
        {u'é', u'e', 4, false},
        {u'é', u'e', 2, true},
        {u'É', u'e', 2, false},  // accent fold only: E against e
        {u'É', u'e', 6, true},
        {u'\u2019', u'\'', 8, true},
        {u'\u00A0', u' ', 8, true},
        {u'\u2010', u'-', 8, true},
        {u'\u2019', u'\'', 6, false},
        {u'œ', u'o', 1, false},  // option 1 plays no part on single units
        // Units without character data keep their identity under the folds.
        {u'\u6D45', u'\u6DF1', 6, false},
        {char16_t(0xD801), char16_t(0xDC01), 6, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(UniChaine::UniCarEgalOption(c.a, c.b, c.options), c.egal)
            << std::hex << int(c.a) << " " << int(c.b) << " options " << c.options;
}

TEST(UniChaineComparaison, EgalAvecOptions)
{
    struct Cas {
        const char16_t* a;
        const char16_t* b;
        int options;
        bool egal;
    };
    // Some pairs come in both orders because under option 1 either side may hold the ligature.
    // There, cœur has 4 units and coeur has 5, so unequal lengths alone cannot decide the result.
    // The coeurs rows check that a unit left over on either side makes the comparison fail.
    const Cas cas[] = {
        {u"élève", u"ELEVE", 6, true},
        {u"ELEVE", u"élève", 6, true},
        {u"élève", u"ELEVE", 4, false},
        {u"élève", u"élève", 0, true},
        {u"élève", u"eleve", 0, false},
        {u"l\u2019eau", u"l'eau", 8, true},
        {u"a\u00A0b", u"a b", 8, true},
        {u"cœur", u"coeur", 1, true},
        {u"coeur", u"cœur", 1, true},
        {u"cœur", u"coeurs", 1, false},
        {u"coeurs", u"cœur", 1, false},
        {u"cœur", u"cœus", 1, false},  // same length, last unit differs
        {u"ŒUVRE", u"oeuvre", 5, true},
        {u"Æsir", u"aesir", 5, true},
        {u"cœur", u"coeur", 4, false},  // no ligature option
        {u"", u"", 6, true},
        {u"a", u"", 6, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(U(c.a).Egal(U(c.b), c.options), c.egal)
            << std::string(U(c.a).PreteCString()) << " / " << U(c.b).PreteCString() << " options " << c.options;
}

TEST(UniChaineComparaison, PlagesEtLigatures)
{
    const std::u16string a = u"xxcœurxx";
    const std::u16string b = u"coeur";
    // Each range is a position and a length: 2, 4 selects cœur inside xxcœurxx, and 0, 5 the whole
    // of coeur.
    EXPECT_TRUE(UniChaine::UniCarPtrEgalOption(a.data(), 2, 4, b.data(), 0, 5, 1));
    EXPECT_FALSE(UniChaine::UniCarPtrEgalOption(a.data(), 2, 4, b.data(), 0, 5, 0));
    // The same ranges, swapped, match here with options 0: this method expands ligatures without
    // needing bit 1, unlike the call just above.
    EXPECT_TRUE(UniChaine::ContientMalgrayLigature(b.data(), 0, 5, a.data(), 2, 4, 0));
    // A ligature needs both letters inside the other range.
    EXPECT_FALSE(UniChaine::ContientMalgrayLigature(a.data(), 2, 2, b.data(), 0, 2, 0));
    // A position below 0 reads as the unit 0.
    const std::u16string zero(1, u'\0');
    EXPECT_TRUE(UniChaine::UniCarPtrEgalOption(a.data(), -1, 1, zero.data(), 0, 1, 0));
    // Position -1 matched a real NUL but does not match the x at 0, so a negative position is not
    // moved up to the start of the text.
    EXPECT_FALSE(UniChaine::UniCarPtrEgalOption(a.data(), -1, 1, a.data(), 0, 1, 0));
}

TEST(UniChaineComparaison, CommenceEtTerminePar)
{
    const UniChaine t = U(u"xxabc");
    // After the prefix come the options, then the start: abc is compared with the text from
    // position 2.
    EXPECT_TRUE(t.CommencePar(U(u"abc"), 0, 2));
    EXPECT_FALSE(t.CommencePar(U(u"abc"), 0, 1));
    EXPECT_TRUE(t.CommencePar(U(u"XX"), 4));
    EXPECT_FALSE(t.CommencePar(U(u"XX"), 0));
    EXPECT_FALSE(t.CommencePar(U(u"abcd"), 0, 2));  // shorter from the start
    EXPECT_FALSE(t.CommencePar(U(u""), 0, 6));      // start past the end
    // Start 5 equals the length of the text and is still valid, so the empty prefix matches there.
    // Start 6 is refused even for an empty prefix.
    EXPECT_TRUE(t.CommencePar(U(u""), 4, 5));
    EXPECT_TRUE(U(u"les élèves").TerminePar(U(u"ELEVES"), 6));
    EXPECT_FALSE(U(u"les élèves").TerminePar(U(u"ELEVES"), 0));
    EXPECT_FALSE(U(u"es").TerminePar(U(u"les"), 6));
    // Both sides hold the ligature as one unit, so the case fold alone matches Œ with œ and option
    // 1 is not needed.
    EXPECT_TRUE(U(u"un cœur").TerminePar(U(u"CŒUR"), 4));
}

TEST(UniChaineComparaison, ContientLitteral)
{
    const UniChaine t = U(u"abcabc");
    int p = -7;
    EXPECT_TRUE(t.Contient(U(u"bc"), &p));
    EXPECT_EQ(p, 1);
    EXPECT_TRUE(t.Contient(U(u"bc"), &p, 2));
    EXPECT_EQ(p, 4);
    // The marker is restored because p holds 4 from the last success; otherwise an untouched
    // position could not be told from an old result.
    p = -7;
    EXPECT_FALSE(t.Contient(U(u"bc"), &p, 5));
    EXPECT_EQ(p, -7) << "the position is written only on success";
    EXPECT_FALSE(t.Contient(U(u""), &p));
    EXPECT_FALSE(t.Contient(U(u"a"), &p, 7)) << "a start past the end finds nothing";
    // A negative start is refused, not taken as 0, where this letter stands.
    EXPECT_FALSE(t.Contient(U(u"a"), &p, -1));
    EXPECT_TRUE(t.Contient(u'c', &p, 3));
    EXPECT_EQ(p, 5);
    EXPECT_FALSE(t.Contient(u'd'));
    EXPECT_TRUE(t.Contient(u'a', nullptr));
    // The result is the first position in the text holding one of the listed units: x is absent,
    // so the c at 2 is found.
    EXPECT_TRUE(t.ContientUnCarDe(U(u"xc"), &p, 0));
    EXPECT_EQ(p, 2);
    EXPECT_FALSE(t.ContientUnCarDe(U(u"xyz"), &p));
}

TEST(UniChaineComparaison, ContientAvecOptions)
{
    int p = -1;
    EXPECT_TRUE(U(u"Le Cœur").Contient(U(u"cŒUR"), &p, 0, 4));
    EXPECT_EQ(p, 3);
    EXPECT_TRUE(U(u"un élève").Contient(U(u"ELEVE"), &p, 0, 6));
    EXPECT_EQ(p, 3);
    // The only match begins at 3, before the start of 4.
    EXPECT_FALSE(U(u"un élève").Contient(U(u"ELEVE"), &p, 4, 6));
    EXPECT_FALSE(U(u"abc").Contient(U(u"abcd"), &p, 0, 4));
    // With ligatures the text found may be shorter or longer than the word,
    // and the search never runs past the end of the text.
    EXPECT_TRUE(U(u"mon cœur bat").Contient(U(u"coeur"), &p, 0, 1));
    EXPECT_EQ(p, 4);
    EXPECT_TRUE(U(u"le coeur").Contient(U(u"cœur"), &p, 0, 1));
    EXPECT_EQ(p, 3);
    EXPECT_TRUE(U(u"MON CŒUR").Contient(U(u"coeur"), &p, 0, 5));
    EXPECT_EQ(p, 4);
    // Expanded, cœu gives only coeu, so the final r would have to come from past the end. In the
    // next case the e of the ligature would.
    EXPECT_FALSE(U(u"le cœu").Contient(U(u"coeur"), &p, 0, 1));
    EXPECT_FALSE(U(u"xo").Contient(U(u"œ"), &p, 0, 1));
    EXPECT_FALSE(U(u"mon cœur").Contient(U(u"coeur"), &p, 5, 1));
}

TEST(UniChaineComparaison, TrouveDernier)
{
    // In banana the a stands at 1, 3 and 5. The limit is exclusive, and a negative one counts from
    // the end: -1 means 6, the whole text, and -3 means 4. By the same count -8 falls before the
    // start and finds nothing.
    const UniChaine t = U(u"banana");
    int p = -1;
    EXPECT_TRUE(t.TrouveDernier(u'a', &p, -1));
    EXPECT_EQ(p, 5);
    EXPECT_TRUE(t.TrouveDernier(u'a', &p, 5));
    EXPECT_EQ(p, 3);
    EXPECT_TRUE(t.TrouveDernier(u'a', &p, -3));  // up to position 4 excluded
    EXPECT_EQ(p, 3);
    EXPECT_FALSE(t.TrouveDernier(u'a', &p, 1));
    EXPECT_FALSE(t.TrouveDernier(u'a', &p, -8));
    EXPECT_TRUE(t.TrouveDernier(U(u"an"), &p));
    EXPECT_EQ(p, 3);
    // For a word, the whole match must end by the limit, not merely begin before it. The an at 3
    // covers 3 and 4, so limit 4 leaves the one at 1, and limit 2 leaves none.
    EXPECT_TRUE(t.TrouveDernier(U(u"an"), &p, 4));
    EXPECT_EQ(p, 1);
    EXPECT_FALSE(t.TrouveDernier(U(u"an"), &p, 2));
    EXPECT_TRUE(t.TrouveDernier(U(u"na"), &p, 100));
    EXPECT_EQ(p, 4);
}

TEST(UniChaineComparaison, ContientMotEntier)
{
    struct Cas {
        const char16_t* texte;
        const char16_t* mot;
        int debut;
        int attendu;  // -1: not found
    };
    // A match inside a longer word is passed over and the search goes on: in the first row 0 and 6
    // are rejected before 11. In the third, the unit before the match is a letter, yet it is
    // accepted because the searched word itself opens with a space.
    const Cas cas[] = {
        {u"verre vert ver", u"ver", 0, 11},
        {u"le-ver", u"ver", 0, 3},
        {u"travers ver", u" ver", 0, 7},
        {u"ver", u"ver", 0, 0},
        {u"ver,vers", u"ver", 0, 0},
        {u"ver,ver", u"ver", 1, 4},
        {u"vers", u"ver", 0, -1},
        {u"l'eau", u"eau", 0, 2},
        {u"abc", u"", 0, -1},
    };
    for (const Cas& c : cas) {
        int p = -1;
        const bool trouve = U(c.texte).ContientMotEntier(U(c.mot), &p, c.debut);
        EXPECT_EQ(trouve, c.attendu >= 0) << U(c.texte).PreteCString() << " / " << U(c.mot).PreteCString();
        if (trouve) {
            EXPECT_EQ(p, c.attendu) << U(c.texte).PreteCString();
        }
    }
    int p = -1;
    EXPECT_TRUE(U(u"Verre VERT Ver").ContientMotEntier(U(u"ver"), &p, 0, 4));
    EXPECT_EQ(p, 11);
    // With ligatures the end of the word is where the text matched ends.
    EXPECT_TRUE(U(u"un cœur.").ContientMotEntier(U(u"coeur"), &p, 0, 1));
    // The matched text covers 3 to 6, so the period at 7 is the boundary. Adding the 5 units of
    // coeur would point to 8, past it.
    EXPECT_EQ(p, 3);
    EXPECT_FALSE(U(u"un cœurs").ContientMotEntier(U(u"coeur"), &p, 0, 1));
    EXPECT_TRUE(U(u"un cœur").ContientMotEntier(U(u"coeur"), &p, 0, 1));
}

TEST(UniChaineComparaison, SeparateursEtPositions)
{
    const UniChaine t = U(u"a b,c\nd");
    // Filled with -1 so that slots beyond the separators found can be recognised.
    int positions[4] = {-1, -1, -1, -1};
    EXPECT_TRUE(t.ContientUnSeparateurDeMot(positions, 4));
    EXPECT_EQ(positions[0], 3);  // from the end; the line feed is left out
    EXPECT_EQ(positions[1], 1);
    EXPECT_EQ(positions[2], -1);
    int une[1] = {-1};
    EXPECT_TRUE(t.ContientUnSeparateurDeMot(une, 1));  // one recorded, one more found
    EXPECT_EQ(une[0], 3);
    // With no array the call still answers whether a separator exists.
    EXPECT_TRUE(t.ContientUnSeparateurDeMot(nullptr, 0));
    EXPECT_FALSE(U(u"abc\n").ContientUnSeparateurDeMot(positions, 4));

    EXPECT_TRUE(t.AUnSeparateurDeMot(1));
    EXPECT_FALSE(t.AUnSeparateurDeMot(5));  // a line end
    EXPECT_FALSE(t.AUnSeparateurDeMot(0));
    EXPECT_FALSE(t.AUnSeparateurDeMot(7));
    EXPECT_FALSE(t.AUnSeparateurDeMot(-1));
    EXPECT_TRUE(t.AUnRetourDeChariot(5));
    EXPECT_FALSE(t.AUnRetourDeChariot(4));
    EXPECT_FALSE(t.AUnRetourDeChariot(70));

    // Letters keep the separators apart, at odd positions 1 to 11: period, exclamation mark,
    // question mark, paragraph separator, ellipsis and carriage return.
    const UniChaine phrases = U(u"a.b!c?d\u2029e\u2026f\rg;");
    for (int i : {1, 3, 5, 7, 9, 11}) EXPECT_TRUE(phrases.AUnSeparateurDePhrase(i)) << i;
    EXPECT_FALSE(phrases.AUnSeparateurDePhrase(0));
    EXPECT_FALSE(phrases.AUnSeparateurDePhrase(13));  // ';'
    EXPECT_FALSE(phrases.AUnSeparateurDePhrase(14));  // past the end
}

TEST(UniChaineComparaison, PrefixeEtSuffixeCommuns)
{
    EXPECT_EQ(U(u"abc").LongueurSuffixeCommun(U(u"bc")), 2);
    EXPECT_EQ(U(u"abc").LongueurSuffixeCommun(U(u"abc")), 3);
    EXPECT_EQ(U(u"abc").LongueurSuffixeCommun(U(u"")), 0);
    // Counting stops at the first difference, so the d that both share after it is not counted.
    EXPECT_EQ(U(u"abcd").LongueurPrefixeCommun(U(u"abxd")), 2);
    EXPECT_EQ(U(u"ab").LongueurPrefixeCommun(U(u"abc")), 2);
    EXPECT_EQ(UniChaine().LongueurPrefixeCommun(U(u"abc")), 0);
}

TEST(UniChaineComparaison, CompositionEtIntervalles)
{
    EXPECT_FALSE(U(u"élève").ContientUnCaractereAccentuayNonBaseUniCode());
    EXPECT_TRUE(U(u"e\u0301le\u0300ve").ContientUnCaractereAccentuayNonBaseUniCode());

    // "e + acute, t, a, i, t": composed "était".
    const UniChaine t = U(u"e\u0301tait");
    unsigned int debut = 0;
    unsigned int fin = 0;
    // Positions go in as those of the composed text and come out as those of the stored one, with
    // the end exclusive. The first character takes two stored units, so 1 to 3 becomes 2 to 4.
    t.IntervallePourIntervalleDansComposition(1, 3, debut, fin);
    EXPECT_EQ(debut, 2u);
    EXPECT_EQ(fin, 4u);
    t.IntervallePourIntervalleDansComposition(0, 5, debut, fin);
    EXPECT_EQ(debut, 0u);
    EXPECT_EQ(fin, 6u);

    // Composed: á, b, U+0301, c (b with acute has no precomposed form).
    const UniChaine deux = U(u"a\u0301b\u0301c");
    deux.IntervallePourIntervalleDansComposition(1, 3, debut, fin);
    EXPECT_EQ(debut, 2u);
    EXPECT_EQ(fin, 4u);
    // Only á shortens the text. The mark on b keeps its own composed position, 2, which is 3 in
    // the stored text.
    deux.IntervallePourIntervalleDansComposition(2, 4, debut, fin);
    EXPECT_EQ(debut, 3u);
    EXPECT_EQ(fin, 5u);

    // With nothing to compose, both texts have the same positions.
    U(u"abc").IntervallePourIntervalleDansComposition(1, 2, debut, fin);
    EXPECT_EQ(debut, 1u);
    EXPECT_EQ(fin, 2u);
}

}  // namespace
