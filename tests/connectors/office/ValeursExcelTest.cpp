// The values of a block of cells in either generation of the spreadsheet:
// the add-in's «DonneValeurs» reply (its counts, its characters 7 and 8,
// replies shorter or longer than they announce) and the object model's
// list of rows, where only a text is a value.

#include "connectors/office/ValeursExcel.h"

#include <gtest/gtest.h>

#include <string>

#include "connectors/core/UtilAE.h"

namespace {

TEST(ValeursExcel, TheAddInReplyByRowAndColumn)
{
    ValeursExcel v;
    ASSERT_TRUE(v.LisReponse("2 3\7\bun\bdeux\btrois\7\bquatre\b\bsix"));
    EXPECT_EQ(v.Rangees(), 2);
    EXPECT_EQ(v.Colonnes(), 3);
    struct Cas {
        int i, j;
        const char* valeur;  // null: none
    };
    for (const Cas& c :
         {Cas{1, 1, "un"}, Cas{1, 2, "deux"}, Cas{1, 3, "trois"}, Cas{2, 1, "quatre"}, Cas{2, 2, nullptr},
          Cas{2, 3, "six"}, Cas{0, 1, nullptr}, Cas{3, 1, nullptr}, Cas{1, 4, nullptr}, Cas{1, 0, nullptr}}) {
        std::string valeur = "avant";
        EXPECT_EQ(v.DonneValeur(c.i, c.j, valeur), c.valeur != nullptr) << c.i << "," << c.j;
        EXPECT_EQ(valeur, c.valeur != nullptr ? c.valeur : "") << c.i << "," << c.j;
    }
}

TEST(ValeursExcel, RepliesThatDoNotHoldWhatTheyAnnounce)
{
    struct Cas {
        const char* reponse;
        bool lue;
        int rangees, colonnes;
        int i, j;
        const char* valeur;  // of (i, j); null: none
    };
    for (const Cas& c : {
             // No space: no values at all.
             Cas{"21\7\ba", false, 0, 0, 1, 1, nullptr},
             Cas{"", false, 0, 0, 1, 1, nullptr},
             Cas{" 1\7\ba", false, 0, 0, 1, 1, nullptr},
             // Two rows announced, one held.
             Cas{"2 1\7\ba", true, 1, 1, 1, 1, "a"},
             // A row shorter than announced: its missing cells are none,
             // and the next row's are not taken for them.
             Cas{"2 3\7\ba\7\bb\bc\bd", true, 2, 3, 1, 2, nullptr},
             Cas{"2 3\7\ba\7\bb\bc\bd", true, 2, 3, 2, 3, "d"},
             // The last cell ends at the next row even with more cells.
             Cas{"1 1\7\ba\bb", true, 1, 1, 1, 1, "a"},
             // Counts past the sheet or of ten digits.
             Cas{"65537 1\7\ba", false, 0, 0, 1, 1, nullptr},
             Cas{"1 257\7\ba", false, 0, 0, 1, 1, nullptr},
             Cas{"0000000001 1\7\ba", false, 0, 0, 1, 1, nullptr},
             Cas{"0 0", true, 0, 0, 1, 1, nullptr},
         }) {
        ValeursExcel v;
        EXPECT_EQ(v.LisReponse(c.reponse), c.lue) << c.reponse;
        EXPECT_EQ(v.Rangees(), c.rangees) << c.reponse;
        EXPECT_EQ(v.Colonnes(), c.colonnes) << c.reponse;
        std::string valeur;
        EXPECT_EQ(v.DonneValeur(c.i, c.j, valeur), c.valeur != nullptr) << c.reponse;
        if (c.valeur != nullptr) {
            EXPECT_EQ(valeur, c.valeur) << c.reponse;
        }
    }
}

TEST(ValeursExcel, OnlyTextsOfTheObjectModelAreValues)
{
    AEDesc rangee1 = AEDesc::Liste();
    AEDesc texte;
    UtilAE::CreeDescUniTexte(UniChaine("19ème", UniChaine::kCodageUTF8), texte);
    rangee1.MetsItem(0, texte);
    rangee1.MetsItem(0, AEDesc::Entier32(42));
    AEDesc vide;
    UtilAE::CreeDescUniTexte(UniChaine(), vide);
    rangee1.MetsItem(0, vide);
    AEDesc rangee2 = AEDesc::Liste();
    rangee2.MetsItem(0, AEDesc::Texte(plat::CodeQuatreCar("TEXT"), "octets"));
    AEDesc liste = AEDesc::Liste();
    liste.MetsItem(0, rangee1);
    liste.MetsItem(0, rangee2);

    ValeursExcel v;
    ASSERT_TRUE(v.LisListe(liste));
    EXPECT_EQ(v.Rangees(), 2);
    EXPECT_EQ(v.Colonnes(), 3);
    std::string valeur;
    ASSERT_TRUE(v.DonneValeur(1, 1, valeur));
    EXPECT_EQ(valeur, "19\x8Fme");              // Mac Roman
    EXPECT_FALSE(v.DonneValeur(1, 2, valeur));  // a number
    EXPECT_FALSE(v.DonneValeur(1, 3, valeur));  // an empty text
    EXPECT_FALSE(v.DonneValeur(2, 1, valeur));  // not Unicode text
    EXPECT_FALSE(v.DonneValeur(2, 2, valeur));  // a short row
    EXPECT_FALSE(v.DonneValeur(3, 1, valeur));

    EXPECT_FALSE(v.LisListe(AEDesc::Entier32(1)));
    EXPECT_EQ(v.Rangees(), 0);
    EXPECT_EQ(v.Colonnes(), 0);
}

}  // namespace
