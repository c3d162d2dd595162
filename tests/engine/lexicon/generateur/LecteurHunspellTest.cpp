/*
 * Checks the reading of Hunspell affix and dictionary files, first on a small dictionary, then on
 * malformed files written by the tests, and last on the full French one. The affix file is read
 * first, because its FLAG line decides how the flags of the dictionary's words are cut. Flags are
 * then values of the reader, which LisDrapeaux makes from text and DonneClasse resolves to a
 * class. Malformed input ends in an ErreurSourceLexique whose text begins with file and line.
 */
#include "engine/lexicon/generateur/LecteurHunspell.h"

#include <gtest/gtest.h>

#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"

namespace {

TEST(LecteurHunspellTest, LitLesClassesEtLesEntreesDuPetitDictionnaire)
{
    LecteurHunspell l;
    l.LisAffixes(DossierMini() + "/mini.aff");
    l.LisDictionnaire(DossierMini() + "/mini.dic");
    EXPECT_TRUE(l.DrapeauxLongs());
    EXPECT_TRUE(l.DonneRetraitComplet());
    // With long flags each name is two bytes, so "()" and "{}" are ordinary flag names, not empty
    // values.
    EXPECT_EQ(l.NomDrapeau(l.DonneBesoinAffixe()), "()");
    EXPECT_EQ(l.NomDrapeau(l.DonneMotInterdit()), "{}");

    const ClasseAffixe* a0 = l.DonneClasse(l.LisDrapeaux("a0", "x", 1)[0]);
    ASSERT_NE(a0, nullptr);
    EXPECT_FALSE(a0->prefixe);
    ASSERT_EQ(a0->regles.size(), 9u);
    const RegleAffixe& ons = a0->regles[2];
    EXPECT_EQ(ons.retire, U"er");
    EXPECT_EQ(ons.ajoute, U"ons");
    ASSERT_EQ(ons.condition.size(), 3u);
    // The condition has one element per letter and, for a suffix, is matched against the end of
    // the word before the removal. On "aimer" the first element meets the "m" and accepts it, and
    // "er" replaced by "ons" gives "aimons"; a word in "-ger" is refused by this rule.
    EXPECT_TRUE(ons.condition[0].nie);
    EXPECT_FALSE(ons.condition[0].Accepte(U'g'));
    EXPECT_TRUE(ons.condition[0].Accepte(U'm'));
    EXPECT_EQ(ons.morpho, (std::vector<std::string>{"po:ipre", "po:1pl"}));
    EXPECT_EQ(a0->regles[0].continuation.size(), 1u);
    // A rule carries flags of its own: a form made by this suffix can go on to take the prefix
    // class L', looked up below.
    EXPECT_TRUE(a0->regles[0].ADrapeau(l.LisDrapeaux("L'", "x", 1)[0]));

    const ClasseAffixe* elision = l.DonneClasse(l.LisDrapeaux("L'", "x", 1)[0]);
    ASSERT_NE(elision, nullptr);
    EXPECT_TRUE(elision->prefixe);
    EXPECT_TRUE(elision->regles[0].AChamp("dp"));

    ASSERT_EQ(l.DonneEntrees().size(), 8u);
    const EntreeDictionnaire& aimer = l.DonneEntrees()[0];
    EXPECT_EQ(aimer.mot, U"aimer");
    EXPECT_EQ(aimer.ligne, 2);
    EXPECT_TRUE(aimer.ADrapeau(l.DonneBesoinAffixe()));
    EXPECT_EQ(aimer.morpho, (std::vector<std::string>{"po:v1_it____a"}));
    EXPECT_EQ(l.DonneEntrees()[2].mot, U"être");
    EXPECT_TRUE(l.DonneEntrees()[5].ADrapeau(l.DonneMotInterdit()));
}

// Malformed input stops the reading with the file and the line.
TEST(LecteurHunspellTest, RefuseUneLigneMalFormeeEnNommantFichierEtLigne)
{
    struct Cas {
        const char* aff;
        const char* message;
    };
    const Cas cas[] = {
        {"SET UTF-8\nFLAG long\nSFX a0 Y 2\nSFX a0 er e er\n",
         "lecteur_test.aff:3: affix class a0 announces 2 rules and has 1"},
        {"SET UTF-8\nFLAG long\nSFX a0 Y 1\nSFX a0 er e [er\n", "lecteur_test.aff:4: unclosed [ in a condition"},
        {"SET ISO8859-1\n", "lecteur_test.aff:1: only SET UTF-8 is read"},
        {"SET UTF-8\nFLAG long\nSFX abc Y 1\n", "lecteur_test.aff:3: odd number of bytes in long flags \"abc\""},
        {"SET UTF-8\nFLAG long\nSFX a0 Q 1\n", "lecteur_test.aff:3: malformed affix class header"},
        {"SET UTF-8\nFLAG long\nSFX a0 Y 1\nSFX a0 er \xC3 er\n", "lecteur_test.aff:4: malformed UTF-8"},
    };
    for (const Cas& c : cas) {
        LecteurHunspell l;
        std::string chemin = EcrisFichierTest("lecteur_test.aff", c.aff);
        try {
            l.LisAffixes(chemin);
            ADD_FAILURE() << "accepted: " << c.aff;
        } catch (const ErreurSourceLexique& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(LecteurHunspellTest, RefuseUnDictionnaireMalForme)
{
    LecteurHunspell l;
    // Files of their own: tests of one program run at once in the same folder.
    l.LisAffixes(EcrisFichierTest("dictionnaire_test.aff", "SET UTF-8\nFLAG long\n"));
    const std::pair<const char*, const char*> cas[] = {
        {"deux\nchat\n", "lecteur_test.dic:1: the first line must give the number of entries"},
        {"2\nchat/abc po:nom\n", "lecteur_test.dic:2: odd number of bytes in long flags \"abc\""},
        {"2\nchat po:nom\nchien nom\n", "lecteur_test.dic:3: morphological field without a name: nom"},
        {"1\nch\xE9t\n", "lecteur_test.dic:2: malformed word"},
        {"", "lecteur_test.dic:1: empty dictionary file"},
    };
    for (const auto& [dic, message] : cas) {
        LecteurHunspell d;
        // The affix file must come first: "abc" is an odd number of bytes only under FLAG long.
        d.LisAffixes(EcrisFichierTest("dictionnaire_test.aff", "SET UTF-8\nFLAG long\n"));
        try {
            d.LisDictionnaire(EcrisFichierTest("lecteur_test.dic", dic));
            ADD_FAILURE() << "accepted: " << dic;
        } catch (const ErreurSourceLexique& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    EXPECT_THROW(l.LisDictionnaire("/nonexistent/fr.dic"), ErreurSourceLexique);
}

TEST(LecteurHunspellTest, DecodeEtEncodeUtf8)
{
    std::u32string u;
    EXPECT_TRUE(DecodeUtf8("être 1ʳᵉ €", u));
    EXPECT_EQ(u, U"être 1ʳᵉ €");
    EXPECT_EQ(EncodeUtf8(u), "être 1ʳᵉ €");
    // In order: a truncated sequence, an overlong zero, a surrogate, a value above U+10FFFF and a
    // lone continuation byte.
    for (const char* faux : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF5\x80\x80\x80", "\x80"})
        EXPECT_FALSE(DecodeUtf8(faux, u)) << faux;
}

TEST(LecteurHunspellTest, LitLeVraiDictionnaire)
{
    // Absent data fails the test instead of skipping it.
    if (!HunspellPresent()) GTEST_FAIL() << "no fr.aff/fr.dic in " << DossierHunspell();
    LecteurHunspell l;
    l.LisAffixes(DossierHunspell() + "/fr.aff");
    l.LisDictionnaire(DossierHunspell() + "/fr.dic");
    // An exact count ties the test to one edition of the dictionary: replacing fr.dic means
    // updating it.
    EXPECT_EQ(l.DonneEntrees().size(), 86458u);
    EXPECT_GT(l.DonneClasses().size(), 150u);
    EXPECT_TRUE(l.DonneRetraitComplet());
}

}  // namespace
