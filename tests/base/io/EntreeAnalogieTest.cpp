// The entries of the analogy index and the UTF-8 texts of its nodes, on
// memory streams.
#include "base/io/EntreeAnalogie.h"

#include <gtest/gtest.h>

#include <string>

#include "base/io/ChaineUTF8.h"
#include "base/text/TamponMemoire.h"

namespace {

using bdx::EntreeAnalogie;

EntreeAnalogie E(std::uint32_t no, std::uint8_t type, std::uint8_t attribut, std::uint16_t numero)
{
    EntreeAnalogie e;
    e.monNoMot = no;
    e.monType = type;
    e.monAttribut = attribut;
    e.monNumero = numero;
    return e;
}

TEST(EntreeAnalogie, WrittenEntriesReadBackField_by_field)
{
    const EntreeAnalogie entrees[] = {E(0, 0, 0, 0), E(127, 1, 2, 127), E(128, 255, 255, 128),
                                      E(0xFFFFFFFFu, 6, 9, 0xFFFF), E(90352, 11, 0, 16512)};
    bdx::TamponMemoire tampon(16);
    bdx::EcrisEntreesAnalogie(tampon, entrees, 5);
    tampon.PositionneAuDebut();
    bdx::ListeEntreesAnalogie lues;
    ASSERT_TRUE(bdx::LisEntreesAnalogie(tampon, lues, 100));
    ASSERT_EQ(lues.DonneTaille(), 5u);
    for (unsigned long i = 0; i < 5; ++i) {
        EXPECT_EQ(lues[i].monNoMot, entrees[i].monNoMot) << i;
        EXPECT_EQ(lues[i].monType, entrees[i].monType) << i;
        EXPECT_EQ(lues[i].monAttribut, entrees[i].monAttribut) << i;
        EXPECT_EQ(lues[i].monNumero, entrees[i].monNumero) << i;
    }
}

TEST(EntreeAnalogie, ACountAboveTheBoundOrACutEntryIsRefused)
{
    const EntreeAnalogie entrees[] = {E(1, 1, 0, 1), E(2, 1, 0, 2)};
    bdx::TamponMemoire tampon(16);
    bdx::EcrisEntreesAnalogie(tampon, entrees, 2);
    const long taille = tampon.DonnePosition();
    tampon.PositionneAuDebut();
    bdx::ListeEntreesAnalogie lues;
    EXPECT_FALSE(bdx::LisEntreesAnalogie(tampon, lues, 1));
    EXPECT_EQ(lues.DonneTaille(), 0u);
    // The same bytes without their last one.
    bdx::TamponMemoire coupe(reinterpret_cast<char*>(tampon.DonneDonnees()), taille - 1);
    EXPECT_FALSE(bdx::LisEntreesAnalogie(coupe, lues, 100));
    EXPECT_EQ(lues.DonneTaille(), 1u);
}

TEST(EntreeAnalogie, EqualityIgnoresTheAttributeAndOrderDoesNot)
{
    EXPECT_EQ(E(5, 1, 0, 3), E(5, 1, 7, 3));
    EXPECT_FALSE(E(5, 1, 0, 3) == E(5, 2, 0, 3));
    EXPECT_FALSE(E(5, 1, 0, 3) == E(5, 1, 0, 4));
    EXPECT_FALSE(E(5, 1, 0, 3) == E(6, 1, 0, 3));
    EXPECT_TRUE(E(5, 1, 0, 3) < E(5, 1, 7, 3));
    EXPECT_TRUE(E(4, 9, 9, 9) < E(5, 0, 0, 0));
    EXPECT_TRUE(E(5, 1, 9, 9) < E(5, 2, 0, 0));
    EXPECT_TRUE(E(5, 1, 1, 9) < E(5, 1, 2, 0));
    EXPECT_TRUE(E(5, 1, 1, 8) < E(5, 1, 1, 9));
    EXPECT_FALSE(E(5, 1, 1, 9) < E(5, 1, 1, 9));
}

TEST(EntreeAnalogie, TextForm)
{
    EXPECT_EQ(E(1234, 'A', 0, 7).Texte(), "1234 - 7 A");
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
    ASSERT_TRUE(bdx::LisChaineUTF8(tampon, lue));
    EXPECT_STREQ(lue.PreteCString(UniChaine::kCodageUTF8), "");

    // A count of 5 over 3 bytes; a count above the bound.
    char octets[] = {'\x85', 'a', 'b', 'c'};  // the compact 5
    bdx::TamponMemoire court(octets, 4);
    std::string brut;
    EXPECT_FALSE(bdx::LisOctetsUTF8(court, brut, 100));
    EXPECT_EQ(brut, "abc");
    court.PositionneAuDebut();
    EXPECT_FALSE(bdx::LisOctetsUTF8(court, brut, 4));
    EXPECT_TRUE(brut.empty());
}

}  // namespace
