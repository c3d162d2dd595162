/*
 * Pins the contents of the static prism table and the functions that read it: tree rows, display
 * targets, tense links, flags, types and icon names. Expected numbers are written out by hand, so
 * a row inserted or moved in the table shows up as failures here. The tests only read constant
 * data and can run in any order; most checks print the row number on failure.
 */
#include "engine/parse/TableInfoPrismes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TableInfoPrismes, LignesDeLArbreDansLOrdre)
{
    const std::vector<int> attendu{69,  70,  71,  163, 164, 165, 171, 179, 184, 202, 206, 207, 208,
                                   209, 210, 211, 215, 216, 217, 270, 280, 292, 324, 327, 330, 331};
    std::vector<int> lignes;
    // Starts at 69 because the rows below are classes shown under another prism, covered by
    // ClassesRegroupees.
    for (int n = 69; n < kNbPrismes; ++n)
        if (TableInfoPrismes[n].estSousPrisme == 0) lignes.push_back(n);
    // Vector equality checks order and length too, so an extra top-level row fails as surely as a
    // missing one.
    EXPECT_EQ(lignes, attendu);
}

// With ClassesRegroupees this keeps display lookup to a single step: row 2 leads to 174, and 174
// leads to itself.
TEST(TableInfoPrismes, ChaquePrismeSAfficheSousLuiMeme)
{
    for (int n = 69; n < kNbPrismes; ++n) EXPECT_EQ(TableInfoPrismes[n].prismeAffiche, n) << n;
}

TEST(TableInfoPrismes, EntreesConnues)
{
    struct Cas {
        int n;
        const char* identifiant;
        const char* libelle;
        int niveau;
        int idUnique;
        int drapeaux;
        int groupe;
    };
    // Values follow the field order of Cas: row 75 has level 4, unique id 9, flags 0 and settings
    // group 5. The unique id is independent of the row number, as row 331 has id 4.
    for (const Cas& c :
         {Cas{0, "prInvalide", "", 0, 0, 0, 0}, Cas{1, "prPieceJointe", "Pièces jointes", 0, 0, 0, 0},
          Cas{69, "P_Correction", "CORRECTION", 0, 1, 1, 0}, Cas{75, "prDiacritique", "Diacritiques", 4, 9, 0, 5},
          Cas{183, "P_SemPositif", "Positif", 2, 107, 36, 0}, Cas{214, "prAvenir", "Futur", 2, 265, 0, 0},
          Cas{304, "prFuturAnterieur", "futur antérieur", 3, 210, 0, 0},
          Cas{327, "P_Reforme", "Rectifications", 1, 236, 16, 11}, Cas{331, "P_Favoris", "FAVORIS", 0, 4, 1, 0}}) {
        const InfoPrisme& e = TableInfoPrismes[c.n];
        // STREQ compares the text, not the pointers, and tells an empty label from a null one: row
        // 0 must hold "".
        EXPECT_STREQ(e.identifiant, c.identifiant) << c.n;
        EXPECT_STREQ(e.libelle, c.libelle) << c.n;
        EXPECT_EQ(e.niveau, c.niveau) << c.n;
        EXPECT_EQ(e.idUnique, c.idUnique) << c.n;
        EXPECT_EQ(e.drapeaux, c.drapeaux) << c.n;
        EXPECT_EQ(e.groupeReglages, c.groupe) << c.n;
    }
}

TEST(TableInfoPrismes, TempsDesFormesVerbales)
{
    // Every row is checked, so a tense link on an unlisted row fails too: 304 must give 214, while
    // 300 must give 0.
    for (int n = 0; n < kNbPrismes; ++n) {
        int attendu = 0;
        for (int p : {295, 298, 301, 302, 303, 305, 306, 310, 311, 318, 321, 322, 323})
            if (n == p) attendu = 213;
        if (n == 297) attendu = 212;
        if (n == 299 || n == 304 || n == 320) attendu = 214;
        EXPECT_EQ(TableInfoPrismes[n].prismeTemps, attendu) << n;
    }
}

// The classes of the review spans are shown under their visible prisms; the
// semantic groups forbid overlapping spans.
TEST(TableInfoPrismes, ClassesRegroupees)
{
    struct Cas {
        int premier, dernier, groupe;
    };
    // The ranges join up without a gap from 2 to 68; both ends of each are included.
    for (const Cas& c : {Cas{2, 3, 174}, Cas{4, 5, 166}, Cas{6, 9, 167}, Cas{10, 12, 168}, Cas{13, 19, 169},
                         Cas{42, 46, 183}, Cas{47, 51, 182}, Cas{52, 56, 180}, Cas{57, 61, 181},
                         // Regions, registers, abbreviations, unknown and rare words.
                         Cas{20, 21, 196}, Cas{22, 23, 197}, Cas{24, 25, 198}, Cas{26, 27, 199}, Cas{28, 29, 195},
                         Cas{30, 31, 200}, Cas{32, 33, 189}, Cas{34, 35, 190}, Cas{36, 37, 191}, Cas{38, 39, 192},
                         Cas{40, 41, 193}, Cas{62, 63, 201}, Cas{64, 65, 186}, Cas{66, 68, 185}})
        for (int n = c.premier; n <= c.dernier; ++n) EXPECT_EQ(TableInfoPrismes[n].prismeAffiche, c.groupe) << n;
    // Only a shared bit is required, since a row may carry other flags: 183 holds 36, which is 32
    // + 4.
    for (int g : {180, 181, 182, 183}) EXPECT_NE(TableInfoPrismes[g].drapeaux & kPrismeSansChevauchement, 0) << g;
    for (int g : {166, 167, 168, 169, 174, 325}) EXPECT_EQ(TableInfoPrismes[g].drapeaux & kPrismeSansChevauchement, 0);
}

TEST(TableInfoPrismes, TypesEtBornes)
{
    // Types change at 164, 206, 216 and 331. Row 68 exists in the table but has no type, hence -1,
    // the same answer as for 332, past the end.
    EXPECT_EQ(DonneTypePrisme(68), -1);
    EXPECT_EQ(DonneTypePrisme(69), 0);
    EXPECT_EQ(DonneTypePrisme(163), 0);
    EXPECT_EQ(DonneTypePrisme(164), 1);
    EXPECT_EQ(DonneTypePrisme(206), 2);
    EXPECT_EQ(DonneTypePrisme(216), 3);
    EXPECT_EQ(DonneTypePrisme(330), 3);
    EXPECT_EQ(DonneTypePrisme(331), 4);
    EXPECT_EQ(DonneTypePrisme(332), -1);
    EXPECT_EQ(DonneInfoPrisme(-1), nullptr);
    EXPECT_EQ(DonneInfoPrisme(332), nullptr);
    // Compares addresses: the function must return the table's own row, not a copy.
    EXPECT_EQ(DonneInfoPrisme(331), &TableInfoPrismes[331]);
}

TEST(TableInfoPrismes, ChoixMultipleParLeBitQuatre)
{
    // Row 327 has flags 16, which is 1 << 4, so it is multiple choice; row 69 has flags 1 and is
    // not.
    for (int n : {179, 324, 327}) EXPECT_TRUE(choixMultiple(TableInfoPrismes[n])) << n;
    for (int n : {69, 70, 171, 217, 330}) EXPECT_FALSE(choixMultiple(TableInfoPrismes[n])) << n;
}

TEST(TableInfoPrismes, IconesParType)
{
    struct Cas {
        int numero;
        const char* petite;
        const char* grande;
    };
    for (const Cas& c : {Cas{70, "Crochet12", "Crochet18"}, Cas{171, "Etoile12", "Etoile18"},
                         Cas{207, "Sigma12", "Sigma18"}, Cas{330, "Loupe12", "Loupe18"}}) {
        EXPECT_STREQ(DonneNomIconePrisme(c.numero, false), c.petite) << c.numero;
        EXPECT_STREQ(DonneNomIconePrisme(c.numero, true), c.grande) << c.numero;
    }
    // Null does not only mean out of range: 331 is a valid row of type 4 and still has no icon in
    // either size, so callers must handle null for existing prisms.
    for (int n : {0, 68, 331, 332}) {
        EXPECT_EQ(DonneNomIconePrisme(n, false), nullptr) << n;
        EXPECT_EQ(DonneNomIconePrisme(n, true), nullptr) << n;
    }
}

}  // namespace
