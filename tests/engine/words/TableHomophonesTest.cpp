#include "engine/words/TableHomophones.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"

namespace {

LigneHomophone LigneSimple(uint16_t lexie = 1)
{
    LigneHomophone l;
    l.lexieConnue = lexie;
    l.premierEnsemble = PaqueteNumeros({110});
    l.pourcentPoids = 60;
    l.noDetection = 120;
    l.message = "Ne pas confondre.";
    l.categorieDetection = 227;
    l.indicateur = 1;
    return l;
}

bool VraiMot(Mot*)
{
    return true;
}

// Offset of row i in a table file.
std::size_t Ligne(std::size_t i)
{
    return 16 + i * LigneHomophone::kTaille;
}

}  // namespace

TEST(TableHomophonesTest, PackedNumbersKeepTheirOrderAndStopAtZeroBits)
{
    EXPECT_EQ(DepaqueteNumeros(PaqueteNumeros({110})), std::vector<int>({110}));
    EXPECT_EQ(DepaqueteNumeros(PaqueteNumeros({3, 209})), std::vector<int>({3, 209}));
    EXPECT_EQ(DepaqueteNumeros(PaqueteNumeros({1, 369, 256})), std::vector<int>({1, 369, 256}));
    EXPECT_EQ(PaqueteNumeros({3, 209}), 3u | (209u << 9));
    EXPECT_TRUE(DepaqueteNumeros(0).empty());
}

TEST(TableHomophonesTest, OwnRowsHoldTheFirstRowOfThePrepositionA)
{
    const TableHomophones& table = DonneTableHomophones();
    ASSERT_FALSE(table.DonneLignes().empty());
    const int i = table.PremiereLigne(1);
    ASSERT_EQ(i, 0);
    const LigneHomophone& l = table.DonneLignes()[0];
    EXPECT_EQ(DepaqueteNumeros(l.premierEnsemble), std::vector<int>({110}));
    EXPECT_EQ(l.secondEnsemble, 0u);
    EXPECT_EQ(l.octetNiveau, 1);
    EXPECT_EQ(l.pourcentPoids, 100);
    EXPECT_EQ(l.noDetection, 120);
    EXPECT_EQ(l.categorieDetection, 227);
    EXPECT_EQ(l.indicateur, 1);
    EXPECT_EQ(l.message, std::string("Ne pas confondre \vGà\vg (préposition) et \vGa\vg (verbe «avoir»)."_mr));
    EXPECT_EQ(l.conditionMot, "MotSuitPronomOuPrecedeDeterminantSelonReglages");
    // The row of "au" before a determiner, after the rows before a
    // participle and the weak row.
    const LigneHomophone& au = table.DonneLignes()[3];
    EXPECT_EQ(au.conditionMot, "TesteMotConfusion4");
    EXPECT_EQ(au.conditionCandidat, "TesteSuivantConfusion4");
    EXPECT_EQ(au.categorieSuivant, 53);
    EXPECT_EQ(au.pourcentPoids, 85);
    EXPECT_EQ(au.noDetection, 319);
    EXPECT_EQ(au.categorieDetection, 119);
    // Rows of a word are contiguous; a word without rows has none.
    EXPECT_EQ(table.PremiereLigne(256), table.PremiereLigne(255) + 1);
    EXPECT_EQ(table.PremiereLigne(2), -1);
    EXPECT_EQ(table.PremiereLigne(0), -1);
    EXPECT_EQ(table.PremiereLigne(1251), -1);
}

TEST(TableHomophonesTest, WrittenTableReadsBackWithItsNames)
{
    EnregistreConditionHomophoneMot("VraiMot", &VraiMot);
    std::vector<LigneHomophone> lignes = {LigneSimple(1), LigneSimple(1), LigneSimple(255)};
    lignes[1].categorieSuivant = 53;
    lignes[1].conditionCandidat = "VraiMot";
    lignes[1].secondEnsemble = PaqueteNumeros({3, 209});
    const std::vector<uint8_t> octets = TableHomophones::Ecris(lignes);
    TableHomophones t;
    std::string erreur;
    ASSERT_TRUE(t.Lis(octets.data(), octets.size(), &erreur)) << erreur;
    ASSERT_EQ(t.DonneLignes().size(), 3u);
    EXPECT_EQ(t.DonneLignes()[1].testCandidat, &VraiMot);
    EXPECT_EQ(t.DonneLignes()[1].conditionCandidat, "VraiMot");
    EXPECT_EQ(t.DonneLignes()[0].testCandidat, nullptr);
    EXPECT_EQ(DepaqueteNumeros(t.DonneLignes()[1].secondEnsemble), std::vector<int>({3, 209}));
    EXPECT_EQ(t.PremiereLigne(255), 2);

    const std::string chemin = testing::TempDir() + "homophones_test.tab";
    ASSERT_TRUE(t.EcrisFichier(chemin, &erreur)) << erreur;
    TableHomophones relue;
    ASSERT_TRUE(relue.LisFichier(chemin, &erreur)) << erreur;
    EXPECT_EQ(relue.DonneLignes().size(), 3u);
    std::remove(chemin.c_str());
    EXPECT_FALSE(relue.LisFichier(chemin, &erreur));
}

// Each damage is refused with an error naming the row, and the table keeps
// its previous rows.
TEST(TableHomophonesTest, DamagedRowsAreRefusedWithTheirNumber)
{
    struct Cas {
        const char* nom;
        std::function<void(std::vector<uint8_t>&)> abime;
        const char* attendu;
    };
    const std::vector<Cas> cas = {
        {"lexeme 0", [](auto& o) { o[Ligne(1)] = 0; }, "ligne 1"},
        {"lexeme beyond 1250 before the end", [](auto& o) { o[Ligne(0)] = 0xE3, o[Ligne(0) + 1] = 0x04; }, "ligne 0"},
        {"fixed reading 0", [](auto& o) { o[Ligne(1) + 32] = 0, o[Ligne(1) + 33] = 0; }, "ligne 1"},
        {"fixed reading 370", [](auto& o) { o[Ligne(1) + 32] = 0x72, o[Ligne(1) + 33] = 0x01; }, "ligne 1"},
        {"second set with 0 first", [](auto& o) { o[Ligne(0) + 36] = 0, o[Ligne(0) + 37] = 2; }, "ligne 0"},
        {"no message", [](auto& o) { o[Ligne(1) + 68] = 0; }, "ligne 1"},
        {"message past the area", [](auto& o) { o[Ligne(1) + 66] = 0x10; }, "ligne 1"},
        {"unknown name", [](auto& o) { o[Ligne(0) + 8] = 0, o[Ligne(0) + 12] = 3; }, "ligne 0"},
        {"detection 0", [](auto& o) { o[Ligne(1) + 60] = 0; }, "ligne 1"},
        {"category code 900 + 100", [](auto& o) { o[Ligne(1) + 72] = 0xE8, o[Ligne(1) + 73] = 0x03; }, "ligne 1"},
        {"indicator 3", [](auto& o) { o[Ligne(1) + 76] = 3; }, "ligne 1"},
        {"weight 0", [](auto& o) { o[Ligne(1) + 58] = 0; }, "ligne 1"},
        {"level byte 2", [](auto& o) { o[Ligne(1) + 56] = 2; }, "ligne 1"},
        {"no end row", [](auto& o) { o[Ligne(3)] = 1, o[Ligne(3) + 1] = 0; }, "ligne 3"},
        {"rows of a word apart", [](auto& o) { o[Ligne(2)] = 1; }, "ligne 2"},
    };
    for (const Cas& c : cas) {
        std::vector<uint8_t> octets = TableHomophones::Ecris({LigneSimple(1), LigneSimple(2), LigneSimple(2)});
        c.abime(octets);
        TableHomophones t;
        std::string erreur;
        EXPECT_FALSE(t.Lis(octets.data(), octets.size(), &erreur)) << c.nom;
        EXPECT_NE(erreur.find(c.attendu), std::string::npos) << c.nom << ": " << erreur;
        EXPECT_TRUE(t.DonneLignes().empty()) << c.nom;
    }
}

TEST(TableHomophonesTest, DamagedHeaderAndSizeAreRefused)
{
    const std::vector<uint8_t> bon = TableHomophones::Ecris({LigneSimple()});
    TableHomophones t;
    std::string erreur;
    ASSERT_TRUE(t.Lis(bon.data(), bon.size(), &erreur)) << erreur;
    for (std::size_t taille : {std::size_t{0}, std::size_t{15}, bon.size() - 1}) {
        EXPECT_FALSE(t.Lis(bon.data(), taille, &erreur)) << taille;
    }
    std::vector<uint8_t> octets = bon;
    octets[8] = 0xFF, octets[9] = 0xFF, octets[10] = 0xFF, octets[11] = 0xFF;  // row count
    EXPECT_FALSE(t.Lis(octets.data(), octets.size(), &erreur));
    octets = bon;
    octets[0] = 'X';
    EXPECT_FALSE(t.Lis(octets.data(), octets.size(), &erreur));
    EXPECT_FALSE(t.Lis(nullptr, 100, &erreur));
    // The previous rows stay.
    EXPECT_EQ(t.DonneLignes().size(), 1u);
}
