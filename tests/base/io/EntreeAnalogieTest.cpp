// The entries of the analogy index and the UTF-8 texts of its nodes, on
// memory streams.
#include "base/io/EntreeAnalogie.h"

#include <gtest/gtest.h>

#include <string>

#include "base/io/ChaineUTF8.h"
#include "base/text/TamponMemoire.h"
#include "tests/base/io/EntreesAnalogieEssai.h"

namespace {

using bdx::EntreeAnalogie;

using analogies_essai::E;

TEST(EntreeAnalogie, WrittenEntriesReadBackField_by_field)
{
    // The pairs 127/128 sit on either side of the largest seven-bit value, and 0xFFFFFFFF and
    // 0xFFFF fill the whole width of the word number and of the numero. The arguments of E run no,
    // type, numero, attribut, so the attribute comes last here.
    const EntreeAnalogie entrees[] = {E(0, 0, 0, 0), E(127, 1, 127, 2), E(128, 255, 128, 255),
                                      E(0xFFFFFFFFu, 6, 0xFFFF, 9), E(90352, 11, 16512, 0)};
    bdx::TamponMemoire tampon(16);
    bdx::EcrisEntreesAnalogie(tampon, entrees, 5);
    // Writing leaves the position after the last byte written, so the reader would start at the
    // end without this step.
    tampon.PositionneAuDebut();
    bdx::ListeEntreesAnalogie lues;
    ASSERT_TRUE(bdx::LisEntreesAnalogie(tampon, lues, 100));
    ASSERT_EQ(lues.DonneTaille(), 5u);
    for (unsigned long i = 0; i < 5; ++i) {
        // The fields are compared one by one because operator== leaves monAttribut out, so
        // comparing whole entries would not notice a lost attribute.
        EXPECT_EQ(lues[i].monNoMot, entrees[i].monNoMot) << i;
        EXPECT_EQ(lues[i].monType, entrees[i].monType) << i;
        EXPECT_EQ(lues[i].monAttribut, entrees[i].monAttribut) << i;
        EXPECT_EQ(lues[i].monNumero, entrees[i].monNumero) << i;
    }
}

TEST(EntreeAnalogie, ACountAboveTheBoundOrACutEntryIsRefused)
{
    const EntreeAnalogie entrees[] = {E(1, 1, 1, 0), E(2, 1, 2, 0)};
    bdx::TamponMemoire tampon(16);
    bdx::EcrisEntreesAnalogie(tampon, entrees, 2);
    // Taken before the rewind, the position is the number of bytes that were written.
    const long taille = tampon.DonnePosition();
    tampon.PositionneAuDebut();
    bdx::ListeEntreesAnalogie lues;
    // The stored count of 2 exceeds the bound of 1, and the refusal comes with no entry stored at
    // all.
    EXPECT_FALSE(bdx::LisEntreesAnalogie(tampon, lues, 1));
    EXPECT_EQ(lues.DonneTaille(), 0u);
    // The same bytes without their last one.
    bdx::TamponMemoire coupe(reinterpret_cast<char*>(tampon.DonneDonnees()), taille - 1);
    // The first entry is complete and the second is cut, so the call fails yet leaves one entry in
    // the list. A caller has to look at the result, not at the size.
    EXPECT_FALSE(bdx::LisEntreesAnalogie(coupe, lues, 100));
    EXPECT_EQ(lues.DonneTaille(), 1u);
}

TEST(EntreeAnalogie, EqualityIgnoresTheAttributeAndOrderDoesNot)
{
    EXPECT_EQ(E(5, 1, 3, 0), E(5, 1, 3, 7));
    EXPECT_FALSE(E(5, 1, 3, 0) == E(5, 2, 3, 0));
    EXPECT_FALSE(E(5, 1, 3, 0) == E(5, 1, 4, 0));
    EXPECT_FALSE(E(5, 1, 3, 0) == E(6, 1, 3, 0));
    EXPECT_TRUE(E(5, 1, 3, 0) < E(5, 1, 3, 7));
    EXPECT_TRUE(E(4, 9, 9, 9) < E(5, 0, 0, 0));
    EXPECT_TRUE(E(5, 1, 9, 9) < E(5, 2, 0, 0));
    // The attribute is compared before monNumero: 9 against 0 would say the opposite, but 1 < 2
    // decides first. The full order is monNoMot, monType, monAttribut, monNumero, so two entries
    // can be equal under == and still be ordered by <.
    EXPECT_TRUE(E(5, 1, 9, 1) < E(5, 1, 0, 2));
    EXPECT_TRUE(E(5, 1, 8, 1) < E(5, 1, 9, 1));
    EXPECT_FALSE(E(5, 1, 9, 1) < E(5, 1, 9, 1));
}

TEST(EntreeAnalogie, TextForm)
{
    EXPECT_EQ(E(1234, 'A', 7, 0).Texte(), "1234 - 7 A");
    // The type is written as a raw character, here the byte 1 and not the digit, which makes seven
    // characters in all.
    EXPECT_EQ(E(0, 1, 0, 0).Texte(), std::string("0 - 0 \x01", 7));
}

TEST(EntreeAnalogie, NamesAndPredicatesOfTheTypes)
{
    EXPECT_STREQ(bdx::NomTypeAnalogie(0), "Rien");
    EXPECT_STREQ(bdx::NomTypeAnalogie(1), "Definition");
    EXPECT_STREQ(bdx::NomTypeAnalogie(6), "Synonyme");
    EXPECT_STREQ(bdx::NomTypeAnalogie(11), "DefDuneLocutionFautive");
    EXPECT_STREQ(bdx::NomTypeAnalogie(13), "ExempleLocution");
    EXPECT_STREQ(bdx::NomTypeAnalogie(14), "");
    EXPECT_STREQ(bdx::NomTypeAnalogie(-1), "");
    // The range goes one step beyond the named types 0 to 13 at both ends. The two "Sans"
    // predicates answer true for -1 and 14, because they only exclude given types.
    for (int t = -1; t <= 14; ++t) {
        EXPECT_EQ(bdx::EstTypeAnalogie(t), (t >= 1 && t <= 5) || t == 10 || t == 11) << t;
        EXPECT_EQ(bdx::EstTypeRelationLexicale(t), t >= 5 && t <= 9) << t;
        EXPECT_EQ(bdx::EstTypeSansExemple(t), t != 12 && t != 13) << t;
        EXPECT_EQ(bdx::EstTypeSansMarque(t), t != 0 && t != 2 && t != 4) << t;
    }
}

TEST(ChaineUTF8, ATextReadsBackAndACountBeyondItsBytesIsRefused)
{
    bdx::TamponMemoire tampon(16);
    bdx::EcrisChaineUTF8(tampon, "pommier \xc3\xa9t\xc3\xa9");
    bdx::EcrisChaineUTF8(tampon, "");
    tampon.PositionneAuDebut();
    UniChaine lue;
    ASSERT_TRUE(bdx::LisChaineUTF8(tampon, lue));
    EXPECT_STREQ(lue.PreteCString(UniChaine::kCodageUTF8), "pommier \xc3\xa9t\xc3\xa9");
    // The same object receives the empty text, so reading has to replace the former content and
    // not append to it.
    ASSERT_TRUE(bdx::LisChaineUTF8(tampon, lue));
    EXPECT_STREQ(lue.PreteCString(UniChaine::kCodageUTF8), "");

    // A count of 5 over 3 bytes; a count above the bound.
    char octets[] = {'\x85', 'a', 'b', 'c'};  // the compact 5
    bdx::TamponMemoire court(octets, 4);
    std::string brut;
    // The bytes that could be read stay in the string even though the call fails.
    EXPECT_FALSE(bdx::LisOctetsUTF8(court, brut, 100));
    EXPECT_EQ(brut, "abc");
    court.PositionneAuDebut();
    // Here the count of 5 is over the bound of 4, and the "abc" of the previous call is cleared.
    EXPECT_FALSE(bdx::LisOctetsUTF8(court, brut, 4));
    EXPECT_TRUE(brut.empty());
}

}  // namespace
