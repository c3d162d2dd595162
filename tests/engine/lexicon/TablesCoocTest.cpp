/*
 * Checks that the cooccurrence tables load from a byte image or from a file with a checksum, write
 * the same image back, and become empty with the built-in weights when a load is refused. Most
 * tests build their input with EcrivainTablesCooc, load it, then read it back through the
 * accessors. The last test works on the tables shared by the whole process and releases them at
 * the end.
 */
#include "engine/lexicon/TablesCooc.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/lexicon/EcrivainTablesCooc.h"

namespace {

using T = TablesCooc;

// Describes the state of a new object, which is also what a refused load must leave behind.
void ExpectVides(const TablesCooc& tables)
{
    // The list tables are empty (the group and weight tables are read
    // through their accessors).
    for (int t = 0; t < T::kNbTables; ++t) {
        // These two keep their full length with nothing loaded, 52 and 9 bytes in an image, so
        // they are not expected to have size 0.
        if (t == T::kGroupes || t == T::kPoids) continue;
        EXPECT_EQ(tables.DonneTaille(static_cast<T::NoTable>(t)), 0u) << "table " << t;
    }
    // Groups run from 1 to 26; 0 and 27 lie just outside and must read as 0 too.
    for (uint32_t n = 0; n <= 27; ++n) EXPECT_EQ(tables.DonneGroupe(n), 0) << "group " << n;
    for (uint32_t c = 0; c < T::kNbPoids; ++c) EXPECT_EQ(tables.DonnePoids(c), kPoidsCoocParDefaut[c]);
}

TEST(TablesCooc, EmptyTablesHaveNoListsAndTheBuiltInWeights)
{
    TablesCooc tables;
    ExpectVides(tables);
    // The nine weights have indexes 0 to 8, so 9 is the first one past the table; such indexes
    // must give 128.
    EXPECT_EQ(tables.DonnePoids(9), 128);
    EXPECT_EQ(tables.DonnePoids(255), 128);
}

TEST(TablesCooc, ImageGivesEveryTableGroupsBigEndianAndWeights)
{
    EcrivainTablesCooc e;
    e.Mot32(T::kLexiesCond, 0x01020304);
    e.MetsGroupe(1, 0x1234);
    e.MetsGroupe(26, 0x0102);
    e.Table(T::kPoids)[3] = 77;
    const uint32_t debut = e.ListeSorte5({{439, 7}});
    auto tables = e.Tables();
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->DonneGroupe(1), 0x1234);
    EXPECT_EQ(tables->DonneGroupe(26), 0x0102);
    EXPECT_EQ(tables->DonneGroupe(27), 0);
    EXPECT_EQ(tables->DonnePoids(3), 77);
    EXPECT_EQ(tables->DonneTaille(T::kLexiesCond), 6u);
    // The word fills offsets 2 to 5, high byte first: 0x01 at 2, 0x04 at 5. Two bytes come before
    // it, hence the size of 6.
    EXPECT_EQ(tables->DonneTable(T::kLexiesCond)[2], 1);
    EXPECT_EQ(tables->DonneTable(T::kLexiesCond)[5], 4);
    EXPECT_EQ(tables->DonneTable(T::kConditions)[debut + 1], 439 & 0xFF);
}

TEST(TablesCooc, ImagesRoundTrip)
{
    // The file of a lexicon without cooccurrence data: nine sizes, the group
    // table and the weights.
    const std::vector<uint8_t> vide = TablesCooc().DonneImage();
    // Nine sizes of 4 bytes make 36, 26 groups of 2 bytes make 52, and nine weights of 1 byte make
    // 9: 97 bytes in all.
    EXPECT_EQ(vide.size(), 36u + 52 + 9);
    TablesCooc relue;
    ASSERT_TRUE(relue.Charge(vide.data(), vide.size()));
    ExpectVides(relue);

    EcrivainTablesCooc e;
    e.MetsGroupe(2, 0x0203);
    e.Table(T::kPoids)[8] = 99;
    e.ListeSorte5({{439, 7}});
    e.ListeMotsPaquets(T::kLexiesCond, {{5}});
    const std::vector<uint8_t> image = e.Image();
    ASSERT_TRUE(relue.Charge(image.data(), image.size()));
    EXPECT_EQ(relue.DonneImage(), image);
}

TEST(TablesCooc, MalformedImagesGiveEmptyTables)
{
    EcrivainTablesCooc e;
    e.ListeSorte5({{439, 7}});
    const std::vector<uint8_t> bonne = e.Image();

    std::vector<std::vector<uint8_t>> mauvaises;
    mauvaises.push_back({});                                                       // nothing
    mauvaises.push_back(std::vector<uint8_t>(bonne.begin(), bonne.begin() + 20));  // sizes cut
    mauvaises.push_back(std::vector<uint8_t>(bonne.begin(), bonne.end() - 1));     // a table cut
    auto longue = bonne;
    longue.push_back(0);  // a byte past the tables
    mauvaises.push_back(longue);
    auto groupes = bonne;
    // Sizes are 4 bytes each, high byte first, in table order, so 4 * t + 3 is the low byte of the
    // size of table t: here 52 becomes 50.
    groupes[4 * T::kGroupes + 3] = 50;  // group table of 50 bytes
    mauvaises.push_back(groupes);
    auto poids = bonne;
    poids[4 * T::kPoids + 3] = 8;  // weight table of 8 bytes
    mauvaises.push_back(poids);
    auto enorme = bonne;
    enorme[4 * T::kConditions] = 0xFF;  // a size past the file
    mauvaises.push_back(enorme);

    for (size_t i = 0; i < mauvaises.size(); ++i) {
        TablesCooc tables;
        // A good image goes in first so that the refused load has something to clear; on a new
        // object ExpectVides would pass even if Charge left old contents in place.
        ASSERT_TRUE(tables.Charge(bonne.data(), bonne.size()));
        EXPECT_FALSE(tables.Charge(mauvaises[i].data(), mauvaises[i].size())) << "image " << i;
        ExpectVides(tables);
    }
}

TEST(TablesCooc, FileIsReadWholeAndAMissingFileGivesEmptyTables)
{
    EcrivainTablesCooc e;
    e.ListeSorte5({{439, 7}});
    const std::vector<uint8_t> image = TablesCooc::ImageFichier(e.Image());
    const std::string chemin = ::testing::TempDir() + "Zaduzodu-" + std::to_string(::getpid()) + ".cooc";
    {
        std::ofstream f(chemin, std::ios::binary);
        f.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }
    TablesCooc tables;
    EXPECT_TRUE(tables.ChargeFichier(chemin));
    EXPECT_EQ(tables.DonneTaille(T::kConditions), 2u + 2 + 4 + 2);
    std::remove(chemin.c_str());
    std::string raison;
    EXPECT_FALSE(tables.ChargeFichier(chemin, &raison));
    EXPECT_EQ(raison, "fichier illisible");
    ExpectVides(tables);
}

// The file is the image and its checksum: a byte changed anywhere, the
// checksum missing (an image alone) or a file cut are refused with why; the
// image a file holds is the one written.
TEST(TablesCooc, AFileIsCheckedByItsChecksum)
{
    EcrivainTablesCooc e;
    e.ListeSorte5({{439, 7}});
    e.ListeMotsPaquets(T::kLexiesCond, {{5}});
    const std::vector<uint8_t> image = e.Image();
    const std::vector<uint8_t> fichier = TablesCooc::ImageFichier(image);
    ASSERT_EQ(fichier.size(), image.size() + TablesCooc::kTailleSomme);
    TablesCooc tables;
    std::string raison;
    ASSERT_TRUE(tables.ChargeFichier(fichier.data(), fichier.size(), &raison)) << raison;
    EXPECT_EQ(tables.DonneImage(), image);
    struct Cas {
        const char* quoi;
        std::vector<uint8_t> octets;
        const char* raison;
    };
    std::vector<Cas> cas;
    // One place in each region: the low byte of the first size, a byte past the 36 bytes of sizes,
    // the end of the image and the end of the checksum. Changing byte 3 alters a size, yet the
    // checksum is the reason expected, so it has to be tested before the sizes.
    for (const size_t i : {size_t{3}, size_t{40}, image.size() - 1, fichier.size() - 1}) {
        std::vector<uint8_t> change = fichier;
        change[i] ^= 0x04;
        cas.push_back({"a byte changed", change, "somme de contrôle des tables"});
    }
    cas.push_back({"the image without its checksum", image, "somme de contrôle des tables"});
    cas.push_back({"cut", std::vector<uint8_t>(fichier.begin(), fichier.begin() + 30), "fichier tronqué"});
    cas.push_back({"empty", {}, "fichier tronqué"});
    // Sizes that do not add up, the checksum made right for them.
    std::vector<uint8_t> tailles = image;
    // ImageFichier computes the checksum over the altered size, so the load gets past that check
    // and fails on sizes that add up to one byte too many.
    tailles[4 * T::kConditions + 3] += 1;
    cas.push_back({"sizes past the tables", TablesCooc::ImageFichier(tailles), "tailles des tables incohérentes"});
    for (const Cas& c : cas) {
        ASSERT_TRUE(tables.ChargeFichier(fichier.data(), fichier.size()));
        EXPECT_FALSE(tables.ChargeFichier(c.octets.data(), c.octets.size(), &raison)) << c.quoi;
        EXPECT_EQ(raison, c.raison) << c.quoi;
        ExpectVides(tables);
    }
}

TEST(TablesCooc, ProcessTablesCanBeInstalledAndReplaced)
{
    // (Reading the data folder's file is left out: the data folder of the
    // process is fixed by its first use.)
    EcrivainTablesCooc e;
    e.ListeSorte5({{439, 7}});
    EcrivainTablesCooc f;
    f.ListeSorte5({{439, 7}, {2250, 0}});
    {
        TablesCoocInstallees installees(e);
        EXPECT_EQ(DonneTablesCooc().DonneTaille(T::kConditions), 10u);
        f.Installe();
        // The second pair adds 2 bytes to the 10 of a list of one, so the size tells which of the
        // two sets is installed.
        EXPECT_EQ(DonneTablesCooc().DonneTaille(T::kConditions), 12u);
    }
    InstalleTablesCooc(std::make_unique<TablesCooc>());
    EXPECT_EQ(DonneTablesCooc().DonneTaille(T::kConditions), 0u);
    LibereTablesCooc();
}

}  // namespace
