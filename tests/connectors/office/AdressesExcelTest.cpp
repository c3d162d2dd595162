// The spreadsheet's "A1" addresses: the block addresses the connector
// writes, the cells and ranges it decodes from the spreadsheet's answers
// (one cell, two cells, whole rows and whole columns over the used range),
// and the bounds past which an address is refused.

#include <gtest/gtest.h>

#include <string>

#include "connectors/office/TexteurExcelCtrl.h"

namespace {

TEST(AdressesExcel, ColumnLettersAndBlockAddresses)
{
    struct Cas {
        int r1, r2, c1, c2;
        const char* adresse;
    };
    for (const Cas& c : {Cas{1, 1, 1, 1, "A1"}, Cas{1, 1, 26, 26, "Z1"}, Cas{1, 1, 27, 27, "AA1"},
                         Cas{1, 1, 52, 52, "AZ1"}, Cas{1, 1, 53, 53, "BA1"}, Cas{65536, 65536, 256, 256, "IV65536"},
                         Cas{1, 260, 3, 5, "C1:E260"}, Cas{261, 261, 3, 3, "C261"}, Cas{2, 2, 1, 4, "A2:D2"},
                         // Outside the sheet: nothing rather than another cell.
                         Cas{0, 1, 1, 1, ""}, Cas{1, 65537, 1, 1, ""}, Cas{1, 1, 1, 257, ""}, Cas{1, 1, 0, 1, ""}}) {
        EXPECT_EQ(TexteurExcelCtrl::ConstruisAdresse(c.r1, c.r2, c.c1, c.c2), c.adresse)
            << c.r1 << "," << c.r2 << "," << c.c1 << "," << c.c2;
    }
}

TEST(AdressesExcel, CellsDecodeWithinTheSheet)
{
    struct Cas {
        const char* texte;
        bool decode;
        int rangee, colonne;
    };
    for (const Cas& c : {Cas{"$A$1", true, 1, 1}, Cas{"$IV$65536", true, 65536, 256}, Cas{"$Z$3", true, 3, 26},
                         Cas{"$AA$10", true, 10, 27}, Cas{"$C$4:$E$9", true, 4, 3},
                         // A "$" missing, an empty part, lower case, three letters.
                         Cas{"A1", false, 0, 0}, Cas{"$A1", false, 0, 0}, Cas{"$$1", false, 0, 0},
                         Cas{"$A$", false, 0, 0}, Cas{"$a$1", false, 0, 0}, Cas{"$ABC$1", false, 0, 0},
                         // Past the sheet, ten digits, trailing bytes, another area.
                         Cas{"$IW$1", false, 0, 0}, Cas{"$A$65537", false, 0, 0}, Cas{"$A$0", false, 0, 0},
                         Cas{"$A$0000000001", false, 0, 0}, Cas{"$A$1x", false, 0, 0}, Cas{"$A$1,$B$2", false, 0, 0},
                         Cas{"", false, 0, 0}}) {
        int r = -1, col = -1;
        EXPECT_EQ(TexteurExcelCtrl::DecodeCellule(c.texte, r, col), c.decode) << c.texte;
        if (c.decode) {
            EXPECT_EQ(r, c.rangee) << c.texte;
            EXPECT_EQ(col, c.colonne) << c.texte;
        } else {
            EXPECT_EQ(r, -1) << c.texte;
        }
    }
}

TEST(AdressesExcel, RangesOverTheUsedRange)
{
    struct Cas {
        const char* texte;
        bool parDefautFeuille;
        bool decode;
        int r1, c1, r2, c2;
        int lectures;  // of the used range
    };
    for (const Cas& c : {
             Cas{"$C$3", false, true, 3, 3, 3, 3, 0},
             Cas{"$B$2:$D$9", false, true, 2, 2, 9, 4, 0},
             Cas{"$3:$7", false, true, 3, 2, 7, 4, 1},
             Cas{"$B:$D", false, true, 2, 2, 9, 4, 1},
             Cas{"$1:$65536", false, true, 2, 2, 9, 4, 1},
             Cas{"$A:$IV", false, true, 2, 1, 9, 256, 1},
             // The sheet's default asks for nothing.
             Cas{"$3:$7", true, true, 1, 1, 65536, 256, 0},
             // Parts that do not decode.
             Cas{"$B$2:$D", false, false, 0, 0, 0, 0, 0},
             Cas{"$3:$70000", false, false, 0, 0, 0, 0, 1},
             Cas{"$B:$IW", false, false, 0, 0, 0, 0, 1},
             Cas{"$3:$D", false, false, 0, 0, 0, 0, 1},
         }) {
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0, lectures = 0;
        const bool decode = TexteurExcelCtrl::DecodePlage(c.texte, c.parDefautFeuille, r1, c1, r2, c2, [&] {
            ++lectures;
            return std::string("$B$2:$D$9");
        });
        EXPECT_EQ(decode, c.decode) << c.texte;
        EXPECT_EQ(lectures, c.lectures) << c.texte;
        if (!c.decode) continue;
        EXPECT_EQ(r1, c.r1) << c.texte;
        EXPECT_EQ(c1, c.c1) << c.texte;
        EXPECT_EQ(r2, c.r2) << c.texte;
        EXPECT_EQ(c2, c.c2) << c.texte;
    }
}

TEST(AdressesExcel, WholeRowsWithoutAUsedRangeAreRefused)
{
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    EXPECT_FALSE(TexteurExcelCtrl::DecodePlage("$3:$7", false, r1, c1, r2, c2));
    EXPECT_FALSE(TexteurExcelCtrl::DecodePlage("$3:$7", false, r1, c1, r2, c2, [] { return std::string(); }));
    // A used range made of whole rows itself reads as the whole sheet.
    EXPECT_TRUE(TexteurExcelCtrl::DecodePlage("$B:$D", false, r1, c1, r2, c2, [] { return std::string("$1:$4"); }));
    EXPECT_EQ(r1, 1);
    EXPECT_EQ(r2, 65536);
    EXPECT_EQ(c1, 2);
    EXPECT_EQ(c2, 4);
}

}  // namespace
