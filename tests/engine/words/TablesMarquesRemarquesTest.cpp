// The rows of the usage and sensitive-word tables that the usage remarks
// read, row by row: the label, the kind, the numbers and categories of both
// gravities, the cells without a grave form, and the codes without a row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/TablesMarques.h"

namespace {

// One expected row of the usage table, keyed by its code. The table itself is indexed by code -
// 113, so code 113 is row 0 and code 166 is row 53. The suffixes 1 and 0 name the two gravities.
struct LigneUsage {
    uint16_t code;
    const char* libelle;
    uint16_t type, no1, categorie1, no0, categorie0;
};

// no1 0: no grave form.
const std::vector<LigneUsage> kUsages = {
    {113, "argotique", 10, 178, 650, 179, 650},
    {114, "particulière à l’Afrique francophone"_mr, 72, 254, 656, 255, 656},
    {115, "particulière aux Antilles"_mr, 9, 276, 657, 277, 657},
    {116, "particulière à la Belgique"_mr, 13, 256, 658, 257, 658},
    {117, "particulière à la Bretagne"_mr, 72, 278, 659, 279, 659},
    {118, "régionale"_mr, 72, 290, 653, 291, 654},
    {120, "particulière à la Louisiane"_mr, 72, 282, 653, 283, 654},
    {122, "particulière au Canada"_mr, 17, 260, 662, 261, 662},
    {123, "particulière au Royaume-Uni"_mr, 78, 292, 653, 293, 654},
    {124, "particulière aux États-Unis"_mr, 79, 294, 653, 295, 654},
    {132, "particulière à la région de Lyon, en France"_mr, 72, 284, 659, 285, 659},
    {133, "particulière au Midi de la France"_mr, 73, 286, 659, 287, 659},
    {134, "particulière au Nord de la France"_mr, 73, 280, 659, 281, 659},
    {135, "péjorative"_mr, 61, 217, 649, 218, 649},
    {136, "particulière au Québec"_mr, 64, 262, 662, 269, 662},
    {137, "particulière au Québec et à l’Acadie"_mr, 65, 265, 662, 266, 662},
    {138, "particulière à l’Acadie"_mr, 2, 250, 655, 251, 655},
    {139, "particulière à la Suisse"_mr, 75, 288, 661, 289, 661},
    {140, "familière et particulière à la Belgique"_mr, 14, 258, 658, 259, 658},
    {141, "familière et vieillie"_mr, 33, 168, 651, 169, 651},
    {142, "familière ou vieillie"_mr, 35, 168, 651, 170, 651},
    {143, "de style soutenu et vieillie", 48, 174, 651, 175, 651},
    {144, "familière et particulière au Québec et à l’Acadie"_mr, 66, 267, 662, 268, 662},
    {145, "familière et particulière à l’Acadie"_mr, 3, 252, 655, 253, 655},
    {146, "de style soutenu et particulière au Québec"_mr, 69, 272, 662, 273, 662},
    {147, "familière et particulière au Québec"_mr, 67, 270, 662, 271, 662},
    {148, "très familière et particulière au Québec"_mr, 70, 274, 662, 275, 662},
    {149, "vieillie", 80, 180, 651, 181, 651},
    {150, "un faux ami", 36, 0, 0, 90, 274},
    {151, "un faux ami", 36, 0, 0, 91, 274},
    {152, "un faux ami", 36, 0, 0, 90, 274},
    {153, "un faux ami", 36, 0, 0, 90, 274},
    {154, "un faux ami", 36, 0, 0, 90, 274},
    {159, "un faux ami", 36, 0, 0, 93, 274},
    {160, "un faux ami", 36, 0, 0, 94, 274},
    {161, "un faux ami", 36, 0, 0, 92, 274},
    {162, "un faux ami", 36, 0, 0, 92, 274},
    {163, "un faux ami", 36, 0, 0, 92, 274},
    {164, "familière"_mr, 34, 165, 646, 167, 646},
    {165, "de niveau soutenu", 47, 171, 645, 173, 645},
    {166, "très familière"_mr, 81, 176, 647, 177, 647},
};

// One expected row of the sensitive-word table, indexed by code - 307: code 307 is row 0 and code
// 335 is row 28. Both gravities share one category here, unlike the usage rows, where each gravity
// has its own.
struct LigneSensible {
    uint16_t code;
    const char* libelle;
    uint16_t no1, no0, categorie;
};

// no0 0: recorded only with gravity 1.
const std::vector<LigneSensible> kSensibles = {
    {307, "relève du langage scatologique"_mr, 187, 188, 648},
    {308, "relève du langage sexuel"_mr, 191, 192, 648},
    {309, "évoque la violence"_mr, 195, 196, 648},
    {315, "désigne un groupe d’âge particulier"_mr, 207, 208, 649},
    {316, "désigne une classe sociale particulière"_mr, 197, 198, 649},
    {317, "stigmatise un défaut physique"_mr, 205, 206, 649},
    {318, "stigmatise un défaut de caractère"_mr, 201, 202, 649},
    {319, "désigne des personnes handicapées"_mr, 209, 210, 649},
    {320, "désigne un groupe professionnel particulier"_mr, 213, 214, 649},
    {321, "désigne une population particulière"_mr, 223, 224, 649},
    {322, "désigne des gens d’une orientation sexuelle particulière"_mr, 215, 216, 649},
    {323, "désigne un groupe politique particulier"_mr, 225, 226, 649},
    {324, "désigne un groupe religieux particulier"_mr, 227, 228, 649},
    {325, "est un juron", 184, 0, 648},
    {332, "constitue une expression péjorative"_mr, 221, 222, 649},
    {333, "déprécie son objet"_mr, 219, 220, 649},
    {334, "constitue une injure", 211, 212, 649},
    {335, "constitue une expression sexiste", 229, 230, 649},
};

// Works in two passes. The first compares the listed rows cell by cell and marks them in vue; the
// second takes the rows left unmarked and requires them to be empty. A row added to the table
// without a line in kUsages therefore fails the second pass.
TEST(TablesMarquesRemarques, UsageRowsAndHoles)
{
    const TableMarquesUsage& t = DonneTablesMarques().usages;
    std::vector<bool> vue(TableMarquesUsage::kNbLignes, false);
    for (const LigneUsage& l : kUsages) {
        const int i = l.code - 113;
        vue[static_cast<std::size_t>(i)] = true;
        // Must stop the test on null, because the next line builds a std::string from the pointer,
        // which is undefined for a null one.
        ASSERT_NE(t.adjectif[i], nullptr) << l.code;
        EXPECT_EQ(std::string(t.adjectif[i]), l.libelle) << l.code;
        EXPECT_EQ(t.type[i], l.type) << l.code;
        EXPECT_EQ(t.noGravite1[i], l.no1) << l.code;
        // Without a grave form the category of gravity 1 is left unchecked. For code 150 the
        // number must be 0, while the gravity 0 cells must still hold 90 and 274.
        if (l.no1 != 0) {
            EXPECT_EQ(t.categorieGravite1[i], l.categorie1) << l.code;
        }
        EXPECT_EQ(t.noGravite0[i], l.no0) << l.code;
        EXPECT_EQ(t.categorieGravite0[i], l.categorie0) << l.code;
    }
    // The holes: 119, 121, 125 to 131, 155 to 158.
    for (int i = 0; i < TableMarquesUsage::kNbLignes; ++i) {
        // A marked row was already compared above; what follows applies to the codes without a
        // row, such as 119 at index 6.
        if (vue[static_cast<std::size_t>(i)]) continue;
        EXPECT_EQ(t.adjectif[i], nullptr) << 113 + i;
        EXPECT_EQ(t.type[i], 0) << 113 + i;
        EXPECT_EQ(t.noGravite0[i], 0) << 113 + i;
    }
    // Guards the expected list itself: 41 rows and the 13 holes make up the 54 codes from 113 to
    // 166, so a line lost from kUsages shows here.
    EXPECT_EQ(kUsages.size(), 41u);
}

// Same two passes as for the usage rows. The 18 listed codes and the 11 holes make up the 29 codes
// from 307 to 335.
TEST(TablesMarquesRemarques, SensitiveWordRowsAndHoles)
{
    const TableMarquesSensibles& t = DonneTablesMarques().sensibles;
    // Sized by hand to the rows that belong to codes 307 to 335. The table has further rows with
    // another layout, which this test must not treat as holes.
    std::vector<bool> vue(29, false);
    for (const LigneSensible& l : kSensibles) {
        const int i = l.code - 307;
        vue[static_cast<std::size_t>(i)] = true;
        ASSERT_NE(t.predicat[i], nullptr) << l.code;
        // Going through std::string compares the text; comparing the two pointers would compare
        // addresses.
        EXPECT_EQ(std::string(t.predicat[i]), l.libelle) << l.code;
        // Every sensitive-word row has the same kind, so it is a constant here and not a field of
        // LigneSensible.
        EXPECT_EQ(t.type[i], 53) << l.code;
        EXPECT_EQ(t.noGravite1[i], l.no1) << l.code;
        // For code 325 this expects 0, the mark of a row without a form for gravity 0, while its
        // gravity 1 number is 184.
        EXPECT_EQ(t.noGravite0[i], l.no0) << l.code;
        EXPECT_EQ(t.categorie[i], l.categorie) << l.code;
    }
    // The holes: 310 to 314, 326 to 331.
    for (int i = 0; i < 29; ++i) {
        if (vue[static_cast<std::size_t>(i)]) continue;
        EXPECT_EQ(t.predicat[i], nullptr) << 307 + i;
        EXPECT_EQ(t.type[i], 0) << 307 + i;
    }
}

}  // namespace
