/*
 * Checks the loading of a binary file made of a search tree and a block of records, then the moves
 * from record to record. Fichier writes raw files, including ones whose sizes are false, while
 * FixtureZaduzoduA builds well-formed records and returns their offsets. Loading either succeeds
 * as a whole or leaves the object empty. The walking functions work on offsets and stop at the end
 * of the data when a record or an offset goes beyond it.
 */
#include "engine/framework/DonneesZaduzoduA.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/framework/FixtureZaduzoduA.h"

namespace {

using essai_anglais::EcrisU32;
using essai_anglais::FixtureZaduzoduA;

// The layout is the tree size in bytes, the tree words, the data size, then the data. Both sizes
// are written as given, without comparing them with the contents, so that a test can make them
// disagree.
std::vector<uint8_t> Fichier(uint32_t s, const std::vector<uint32_t>& arbre, uint32_t d,
                             const std::vector<uint8_t>& donnees)
{
    std::vector<uint8_t> o;
    EcrisU32(o, s);
    for (uint32_t e : arbre) EcrisU32(o, e);
    EcrisU32(o, d);
    o.insert(o.end(), donnees.begin(), donnees.end());
    return o;
}

TEST(DonneesZaduzoduA, ChargeLArbreEtLesDonnees)
{
    // Root 2; entries (0x41, 1234), (255, 0), (0, 1).
    const std::vector<uint8_t> o = Fichier(16, {2, 0x410004D2, 0xFF000000, 0x00000001}, 3, {0, 9, 8});
    DonneesZaduzoduA d;
    ASSERT_TRUE(d.ChargeOctets(o.data(), o.size()));
    EXPECT_EQ(d.DonneRacine(), 2u);
    ASSERT_EQ(d.DonneNbEntrees(), 3u);
    EXPECT_EQ(d.DonneEntrees()[0].octet, 0x41);
    EXPECT_EQ(d.DonneEntrees()[0].valeur, 1234u);
    EXPECT_EQ(d.DonneEntrees()[1].octet, 255);
    EXPECT_EQ(d.DonneEntrees()[2].valeur, 1u);
    EXPECT_EQ(d.DonneTailleDonnees(), 3u);
    EXPECT_EQ(*d.DonneAdresseDonnees(1), 9);
    // Valid offsets run from 0 to the size less one; with three bytes of data, offset 3 already
    // gives null.
    EXPECT_EQ(d.DonneAdresseDonnees(3), nullptr);
}

TEST(DonneesZaduzoduA, UnArbreDeLaSeuleRacineEtDesDonneesVidesSeChargent)
{
    // The tree size counts the root, so 4 is the smallest accepted size and means no entry at all.
    const std::vector<uint8_t> o = Fichier(4, {0}, 0, {});
    DonneesZaduzoduA d;
    EXPECT_TRUE(d.ChargeOctets(o.data(), o.size()));
    EXPECT_EQ(d.DonneNbEntrees(), 0u);
    EXPECT_EQ(d.DonneTailleDonnees(), 0u);
    uint32_t position = 0;
    EXPECT_EQ(d.ParcoursEntrees(position), 0u);
}

TEST(DonneesZaduzoduA, UnFichierMalFormeLaisseLesDonneesVides)
{
    struct Cas {
        const char* quoi;
        std::vector<uint8_t> octets;
    };
    // Announces 10 bytes of data but supplies 3.
    std::vector<uint8_t> courtDeDonnees = Fichier(8, {0, 0xFF000000}, 10, {0, 1, 2});
    std::vector<uint8_t> sansTailleDonnees = Fichier(8, {0, 0xFF000000}, 0, {});
    // Cuts the file in the middle of the 4-byte data size: 16 bytes become 14.
    sansTailleDonnees.resize(sansTailleDonnees.size() - 2);
    const Cas cas[] = {
        {"tree size 0", Fichier(0, {}, 0, {})},
        {"tree size not a multiple of 4", Fichier(6, {0, 0}, 0, {})},
        {"tree size beyond the file", Fichier(400, {0, 0xFF000000}, 0, {})},
        {"data size beyond the file", courtDeDonnees},
        {"data size cut", sansTailleDonnees},
        {"fewer than 4 bytes", {0, 0, 4}},
        {"nothing", {}},
    };
    for (const Cas& c : cas) {
        DonneesZaduzoduA d;
        // A good file first: a fault empties what was loaded.
        const std::vector<uint8_t> bon = Fichier(8, {0, 0xFF000000}, 2, {0, 5});
        // Without this first load, an object that was empty from the start would pass the checks
        // below without showing that a failure clears it.
        ASSERT_TRUE(d.ChargeOctets(bon.data(), bon.size()));
        EXPECT_FALSE(d.ChargeOctets(c.octets.data(), c.octets.size())) << c.quoi;
        EXPECT_TRUE(d.EstVide()) << c.quoi;
        EXPECT_EQ(d.DonneRacine(), 0u) << c.quoi;
    }
}

TEST(DonneesZaduzoduA, UnFichierAbsentLaisseLesDonneesVides)
{
    DonneesZaduzoduA d;
    EXPECT_FALSE(d.ChargeFichier("/nonexistent/folder/ZaduzoduA"));
    EXPECT_TRUE(d.EstVide());
}

TEST(DonneesZaduzoduA, ChargeUnFichierEcrit)
{
    FixtureZaduzoduA f;
    f.AjouteLexie("cat", 44, {{2, 0, ""}});
    const std::vector<uint8_t> o = f.Octets();
    const std::string chemin = ::testing::TempDir() + "ZaduzoduA-essai";
    {
        // The inner block ends with the file closed, so its bytes are written out before
        // ChargeFichier reads them.
        FILE* fp = std::fopen(chemin.c_str(), "wb");
        ASSERT_NE(fp, nullptr);
        std::fwrite(o.data(), 1, o.size(), fp);
        std::fclose(fp);
    }
    DonneesZaduzoduA d;
    EXPECT_TRUE(d.ChargeFichier(chemin));
    // The first record lies at offset 1, because offset 0 is not used for a record.
    EXPECT_EQ(d.DonneCategorieEntree(1), 44);
    std::remove(chemin.c_str());
}

TEST(DonneesZaduzoduA, TypesEtCategoriesDesEnregistrements)
{
    FixtureZaduzoduA f;
    const uint32_t lexie = f.AjouteLexie("dog", 44, {{2, 0, ""}});
    const uint32_t renvoi = f.AjouteRenvoi("dogs", lexie, {});
    const uint32_t autre = f.AjouteAutre("", 7, {});
    const DonneesZaduzoduA d = f.Charge();
    EXPECT_EQ(d.DonneCategorieEntree(lexie), 44);
    EXPECT_TRUE(d.EstEntreeLexie(false, lexie));
    // With true as first argument the answer is no, even for a record of the right type; the same
    // holds for EstEntreeRenvoi.
    EXPECT_FALSE(d.EstEntreeLexie(true, lexie));
    EXPECT_FALSE(d.EstEntreeLexie(false, 0));
    EXPECT_FALSE(d.EstEntreeLexie(false, renvoi));
    EXPECT_TRUE(d.EstEntreeRenvoi(false, renvoi));
    EXPECT_FALSE(d.EstEntreeRenvoi(true, renvoi));
    EXPECT_FALSE(d.EstEntreeRenvoi(false, autre));
    // An offset equal to the data size is already outside. The type tests answer no and the
    // category is 0 there, so a caller may ask about a bad offset.
    EXPECT_FALSE(d.EstEntreeLexie(false, d.DonneTailleDonnees()));
    EXPECT_EQ(d.DonneCategorieEntree(d.DonneTailleDonnees() + 10), 0);
}

TEST(DonneesZaduzoduA, PasseEntreeEtParcoursEntrees)
{
    FixtureZaduzoduA f;
    const uint32_t a = f.AjouteLexie("a", 44, {{2, 0, ""}, {17, 0, "a"}});
    const uint32_t b = f.AjouteRenvoi("b", a, {{310, 1, "x"}});
    const uint32_t c = f.AjouteAutre("", 9, {{300, 0, "yy"}});
    const DonneesZaduzoduA d = f.Charge();
    uint32_t position = 0;
    // Offset 0 holds no record, so the position stays at 0. For a real record, the position
    // becomes the offset just after it, which is where the next one begins.
    d.PasseEntree(position, 0);
    EXPECT_EQ(position, 0u);
    d.PasseEntree(position, a);
    EXPECT_EQ(position, b);
    d.PasseEntree(position, b);
    EXPECT_EQ(position, c);
    d.PasseEntree(position, c);
    EXPECT_EQ(position, d.DonneTailleDonnees());
    // Starting seven bytes into the first record, at its features, the walk must arrive at the
    // same place as passing the whole record: the start of the next one.
    d.PasseTraits(position, a + 7);
    EXPECT_EQ(position, b);
    // The walk starts at the position it is given, here the second record, and moves it to the end
    // of the data, which it also returns.
    EXPECT_EQ(d.ParcoursEntrees(position), d.DonneTailleDonnees());
    EXPECT_EQ(position, d.DonneTailleDonnees());
}

TEST(DonneesZaduzoduA, UnEnregistrementQuiDepasseLesDonneesFinitLeParcours)
{
    FixtureZaduzoduA f;
    f.AjouteLexie("a", 44, {{2, 0, ""}});
    const uint32_t coupe = f.AjouteLexie("b", 44, {{30, 0, "long text"}});
    // The last list loses its ending code and the string's NUL.
    f.DonneDonnees().resize(f.DonneDonnees().size() - 4);
    const DonneesZaduzoduA d = f.Charge();
    uint32_t position = 0;
    d.PasseEntree(position, coupe);
    EXPECT_EQ(position, d.DonneTailleDonnees());
    // Starting from the end is accepted: nothing is passed and the end is returned again.
    EXPECT_EQ(d.ParcoursEntrees(position), d.DonneTailleDonnees());
    EXPECT_EQ(position, d.DonneTailleDonnees());
    // An offset past the data goes to its end.
    position = 1;
    d.PasseEntree(position, d.DonneTailleDonnees() + 50);
    EXPECT_EQ(position, d.DonneTailleDonnees());
}

TEST(DonneesZaduzoduA, LesDonneesDuProcessusSontChargeesUneFois)
{
    const DonneesZaduzoduA& a = DonneDonneesZaduzoduA();
    const DonneesZaduzoduA& b = DonneDonneesZaduzoduA();
    // The addresses are compared, not the contents: both calls must refer to one shared object,
    // whether or not a data file could be loaded.
    EXPECT_EQ(&a, &b);
}

}  // namespace
