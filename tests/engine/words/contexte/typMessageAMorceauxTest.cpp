/*
 * Checks a message record that keeps its text and an array of pointers to segments in one block
 * taken from an arena. Each byte 8 in the text is a marker, and expansion replaces the markers in
 * turn with the segments in the same order. The tests follow a record from its creation, with or
 * without a prefix, to its size, its comparison and its expanded text.
 */
#include "engine/words/contexte/typMessageAMorceaux.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/contexte/typContexte.h"

namespace {

// Records point to these arrays and do not copy them, so their addresses count in the comparisons.
// As members they outlive the records made in a test body.
class MessageAMorceaux : public ::testing::Test {
protected:
    Tas tas{8192, 8192};
    char morceau1[8] = "TEXTE1";
    char morceau2[8] = "TEXTE2";
    char morceau3[8] = "TEXTE3";
};

TEST_F(MessageAMorceaux, CountSizeAndExpansion)
{
    Liste morceaux(&tas);
    morceaux.AjouteFin(morceau1);
    morceaux.AjouteFin(morceau2);
    typMessageAMorceaux* m = typMessageAMorceaux::Cree(&morceaux, 2, "a\x08\x08", &tas, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(typMessageAMorceaux::CompteMorceaux(m), 2);
    // The size is 8 bytes of header, 4 for the text with its closing 0, and two pointers of 8
    // bytes: 8 + 4 + 16 = 28.
    EXPECT_EQ(typMessageAMorceaux::DonneTaille(m), 28);
    EXPECT_STREQ(typMessageAMorceaux::DonneTexteComplet(m, &tas), "aTEXTE1TEXTE2");

    // Without a marker: no segment, 8 bytes plus the text.
    typMessageAMorceaux* simple = typMessageAMorceaux::Cree(nullptr, 0, "bonjour", &tas, nullptr);
    EXPECT_EQ(typMessageAMorceaux::CompteMorceaux(simple), 0);
    EXPECT_EQ(typMessageAMorceaux::DonneTaille(simple), 8 + 8);
    EXPECT_STREQ(typMessageAMorceaux::DonneTexteComplet(simple, &tas), "bonjour");
}

TEST_F(MessageAMorceaux, Equality)
{
    Liste morceaux(&tas);
    morceaux.AjouteFin(morceau1);
    typMessageAMorceaux* a = typMessageAMorceaux::Cree(&morceaux, 1, "x\x08", &tas, nullptr);
    typMessageAMorceaux* b = typMessageAMorceaux::Cree(&morceaux, 1, "x\x08", &tas, nullptr);
    EXPECT_TRUE(typMessageAMorceaux::EstEgal(a, b));
    // A duplicate stays equal because it keeps the same segment pointers in its own array.
    EXPECT_TRUE(typMessageAMorceaux::EstEgal(a, typMessageAMorceaux::Duplique(a, &tas)));
    // Equal texts at other addresses are different segments.
    char autre[8] = "TEXTE1";
    Liste ailleurs(&tas);
    ailleurs.AjouteFin(autre);
    typMessageAMorceaux* c = typMessageAMorceaux::Cree(&ailleurs, 1, "x\x08", &tas, nullptr);
    EXPECT_FALSE(typMessageAMorceaux::EstEgal(a, c));
    // Both expand to the same text although they are not equal: equality looks at the pointers,
    // never at what they point to.
    EXPECT_STREQ(typMessageAMorceaux::DonneTexteComplet(a, &tas), typMessageAMorceaux::DonneTexteComplet(c, &tas));
    EXPECT_FALSE(typMessageAMorceaux::EstEgal(a, typMessageAMorceaux::Cree(&morceaux, 1, "y\x08", &tas, nullptr)));
}

TEST_F(MessageAMorceaux, PrefixComesFirst)
{
    Liste prefixeMorceaux(&tas);
    prefixeMorceaux.AjouteFin(morceau1);
    typMessageAMorceaux* prefixe = typMessageAMorceaux::Cree(&prefixeMorceaux, 1, "p\x08", &tas, nullptr);
    Liste morceaux(&tas);
    morceaux.AjouteFin(morceau2);
    typMessageAMorceaux* m = typMessageAMorceaux::Cree(&morceaux, 1, "t\x08", &tas, prefixe);
    // The prefix text and "; " go in front, and the prefix segments in front of the new ones. Were
    // only one of the two moved, the first marker would expand to the wrong segment.
    EXPECT_STREQ(m->monTexte, "p\x08; t\x08");
    ASSERT_EQ(typMessageAMorceaux::CompteMorceaux(m), 2);
    EXPECT_EQ(m->DonneMorceaux()[0], morceau1);
    EXPECT_EQ(m->DonneMorceaux()[1], morceau2);
    EXPECT_STREQ(typMessageAMorceaux::DonneTexteComplet(m, &tas), "pTEXTE1; tTEXTE2");
}

TEST_F(MessageAMorceaux, MarkersWithoutSegmentsExpandToNothing)
{
    Liste morceaux(&tas);
    morceaux.AjouteFin(morceau1);
    morceaux.AjouteFin(morceau3);
    // Three markers, one segment taken of the two listed.
    typMessageAMorceaux* m = typMessageAMorceaux::Cree(&morceaux, 1, "\x08-\x08-\x08", &tas, nullptr);
    // The count passed to Cree limits the segments, so the second one listed is ignored. The first
    // marker takes the only segment and the other two vanish, leaving the two hyphens.
    EXPECT_STREQ(typMessageAMorceaux::DonneTexteComplet(m, &tas), "TEXTE1--");
    // A null record still has a size, 12, but no text.
    EXPECT_EQ(typMessageAMorceaux::DonneTaille(nullptr), 12);
    EXPECT_EQ(typMessageAMorceaux::DonneTexteComplet(nullptr, &tas), nullptr);
}

TEST_F(MessageAMorceaux, FromAContext)
{
    typContexte contexte;
    contexte.AjouteTexte("Voir ");
    contexte.AjouteMot(morceau3, 2);
    contexte.AjouteTexte(" et ");
    contexte.AjouteTexteLong(morceau1);
    typMessageAMorceaux* m = contexte.CreeMessageAMorceaux(&tas, nullptr);
    ASSERT_NE(m, nullptr);
    // The context holds two references, a word and a long text, but only the long text becomes a
    // segment; the word stays in the text as byte 7 and its code.
    EXPECT_EQ(typMessageAMorceaux::CompteMorceaux(m), 1);
    EXPECT_EQ(m->DonneMorceaux()[0], morceau1);
    EXPECT_STREQ(m->monTexte, "Voir \x07\x02 et \x08");
    // The context keeps its message; a copy of it builds the same record.
    typContexte copie;
    CopieContexte(copie, &contexte);
    // Equality holds because copying the context keeps the address of the long text.
    EXPECT_TRUE(typMessageAMorceaux::EstEgal(m, copie.CreeMessageAMorceaux(&tas, nullptr)));
    EXPECT_FALSE(contexte.AjouteMot(morceau3, 0));
}

}  // namespace
